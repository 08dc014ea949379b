#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

namespace orvane {

// What a player submitted, by element name. None of it can be trusted: the form may never have been shown.
using FormFields = std::map<std::string, std::string, std::less<>>;

// Makes a text safe inside a form element.
std::string form_escape(std::string_view text);

// Builds a form text, element by element. Names and captions are escaped, numbers take their shortest form.
class Form {
public:
    struct Point {
        double x, y;
    };

    Form& size(double width, double height);
    Form& label(Point at, std::string_view text);
    Form& button(Point at, Point extent, std::string_view name, std::string_view caption);
    Form& button_exit(Point at, Point extent, std::string_view name, std::string_view caption);
    Form& field(Point at, Point extent, std::string_view name, std::string_view caption = {},
                std::string_view text = {});
    Form& checkbox(Point at, std::string_view name, std::string_view caption, bool checked);

    // `selected` counts from 1, with 0 for no entry; a negative one is left out of the element.
    Form& textlist(Point at, Point extent, std::string_view name, std::span<const std::string> entries,
                   int selected = -1);

    // A row of tabs. `selected` counts from 1, as does the number that the element submits.
    Form& tabheader(Point at, std::string_view name, std::span<const std::string> captions, int selected);

    // Slots of an inventory list from index `first` on; a negative one is left out of the element.
    Form& list(std::string_view inventory, std::string_view name, Point at, Point extent, int first = -1);

    // `texture` goes in as it is, since its modifiers are written with brackets.
    Form& image(Point at, Point extent, std::string_view texture);

    // Finished elements: another form's text, or a constant. Never anything that a player wrote.
    Form& raw(std::string_view elements);

    const std::string& text() const { return text_; }

private:
    template <typename... Fields>
    Form& element(std::string_view type, const Fields&... fields);

    std::string text_;
};

}  // namespace orvane
