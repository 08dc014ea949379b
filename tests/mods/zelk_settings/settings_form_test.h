#pragma once

#include <regex>

#include "tests/mods/zelk/test_kinds.h"

namespace orvane::test {

class SettingsFormTest : public ZelkTest {
public:
    using ZelkTest::mob, ZelkTest::mobs, ZelkTest::place_mob, ZelkTest::zelk_rtd;

    // Starts the server, and "alice" joins as an administrator.
    void start_as_admin(WorldSetup setup = {}, std::vector<zelk::MobDefinition> kinds = {}) {
        setup.mods.push_back("zelk_settings");
        start_with(std::move(kinds), std::move(setup));
        grant("zelkw_admin");
    }

    // The form that answers a submission; empty when none does.
    std::string send(const FormFields& fields) {
        output.forms.clear();
        submit("zelk_settings", fields);
        return output.forms.empty() ? "" : last_form().text;
    }

    std::string open_tab(int number) { return send({{"th_1_maintab", str(number)}}); }

    std::string set_switch(std::string_view checkbox, bool on) { return send({{str("cb_2_", checkbox), str(on)}}); }

    // What the first group of the pattern matches in a form.
    static std::string extract(const std::string& form, const std::string& pattern) {
        std::smatch match;
        return std::regex_search(form, match, std::regex(pattern)) ? match.str(1) : "(no match in " + form + ")";
    }

    // The captions of the tab header and the selected number, as in "Tools,Info;1".
    static std::string tabs(const std::string& form) { return extract(form, R"(th_\d+_maintab;([^\]]*))"); }

    // The texts of the labels that follow the head, each ended by "|".
    static std::string labels(const std::string& form) {
        const std::string body = form.substr(form.find(']', form.find("tabheader[")) + 1);
        return std::regex_replace(body, std::regex(R"(label\[[^;]*;([^\]]*)\])"), "$1|",
                                  std::regex_constants::format_no_copy);
    }

    std::optional<std::string> stored_settings() { return host().files().read("zelk_settings.conf"); }
};

// None of them names a tab or a list entry.
inline const std::vector<std::string> bad_numbers{"0", "-1", "1.5", "99", "4294967297", "1e300", "nan", "two", ""};

}  // namespace orvane::test
