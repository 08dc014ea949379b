/*
 * Assembles a form's text by appending to one string. The builders turn their arguments into
 * fields and hand them to element(), which puts them in brackets behind the type; raw() appends
 * directly. Points are formatted by pair() and captions pass through form_escape(). Each builder
 * returns the form, so calls chain and elements stand in call order.
 */
#include "platform/form.h"

#include "platform/text.h"

namespace orvane {
namespace {

std::string pair(Form::Point point) {
    return str(point.x, ",", point.y);
}

std::string escaped_list(std::span<const std::string> entries) {
    std::string content;
    // Comparing addresses finds the first entry even among duplicates. Each entry is escaped
    // before joining, so {"a,b", "c"} gives a\,b,c and still reads as two entries.
    for (const std::string& entry : entries) content += str(&entry == entries.data() ? "" : ",", form_escape(entry));
    return content;
}

}  // namespace

std::string form_escape(std::string_view text) {
    // The backslash is in the set too, so that one in the text is not taken for an escape.
    constexpr std::string_view special = "\\[];,$";
    std::string escaped;
    for (const char c : text) {
        if (special.find(c) != std::string_view::npos) escaped += '\\';
        escaped += c;
    }
    return escaped;
}

template <typename... Fields>
Form& Form::element(std::string_view type, const Fields&... fields) {
    // Every field brings its own semicolon, and the last one is then overwritten: "size[8,7.5;"
    // becomes "size[8,7.5]". At least one field is needed, or the opening bracket would be
    // overwritten instead.
    text_ += str(type, "[", str(fields, ";")...);
    text_.back() = ']';
    return *this;
}

Form& Form::size(double width, double height) {
    return element("size", pair({width, height}));
}

Form& Form::label(Point at, std::string_view text) {
    return element("label", pair(at), form_escape(text));
}

Form& Form::button(Point at, Point extent, std::string_view name, std::string_view caption) {
    return element("button", pair(at), pair(extent), form_escape(name), form_escape(caption));
}

Form& Form::button_exit(Point at, Point extent, std::string_view name, std::string_view caption) {
    return element("button_exit", pair(at), pair(extent), form_escape(name), form_escape(caption));
}

Form& Form::field(Point at, Point extent, std::string_view name, std::string_view caption, std::string_view text) {
    return element("field", pair(at), pair(extent), form_escape(name), form_escape(caption), form_escape(text));
}

Form& Form::checkbox(Point at, std::string_view name, std::string_view caption, bool checked) {
    return element("checkbox", pair(at), form_escape(name), form_escape(caption), checked);
}

Form& Form::textlist(Point at, Point extent, std::string_view name, std::span<const std::string> entries,
                     int selected) {
    std::string content = escaped_list(entries);
    // Added after escaping, so this semicolon stays a field separator.
    if (selected >= 0) content += str(";", selected);
    return element("textlist", pair(at), pair(extent), form_escape(name), content);
}

Form& Form::tabheader(Point at, std::string_view name, std::span<const std::string> captions, int selected) {
    return element("tabheader", pair(at), form_escape(name), escaped_list(captions), selected);
}

Form& Form::list(std::string_view inventory, std::string_view name, Point at, Point extent, int first) {
    // A negative index still leaves its empty field, so the element ends in ";]".
    return element("list", inventory, form_escape(name), pair(at), pair(extent), first < 0 ? "" : str(first));
}

Form& Form::image(Point at, Point extent, std::string_view texture) {
    return element("image", pair(at), pair(extent), texture);
}

Form& Form::raw(std::string_view elements) {
    text_ += elements;
    return *this;
}

}  // namespace orvane
