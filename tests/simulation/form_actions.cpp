/*
 * Answers forms and moves stacks as a player's client would, working from a ShownForm. Answers
 * fill the text fields, add one input picked from all of them, and then go out through submit, or
 * through forge where the form's name may be wrong too. Moves ask the server for the current
 * contents of the lists first, because the form says only which lists exist.
 */
#include "tests/simulation/actions.h"
#include "tests/simulation/forgery.h"

namespace orvane::test::simulation {
namespace {

std::string value_for(Random& random, const ShownForm::Input& input) {
    // Counts from 1 to the number of choices. An input needs at least one choice, both for this
    // range and for front() below.
    const int choice = random.range(1, static_cast<int>(input.choices.size()));
    if (input.type == "tabheader") return str(choice);
    if (input.type == "textlist") return str(random.one_in(4) ? "DCL:" : "CHG:", choice);
    if (input.type == "checkbox") return str(random.one_in(2));
    if (input.type == "field") return random.one_in(2) ? hostile_word(random) : str("name", random.range(1, 3));
    return input.choices.front();
}

// Name and value are damaged independently, one time in eight each, so about three fields in four
// keep both as chosen.
void add_field(Random& random, FormFields& fields, const ShownForm::Input& input) {
    const std::string name = random.one_in(8) ? tampered(random, input.name) : input.name;
    const std::string value = value_for(random, input);
    fields[name] = random.one_in(8) ? tampered(random, value) : value;
}

std::string any_slot(Stage& stage, const ShownForm& form, bool rather_filled) {
    const auto& [inventory, shown_list] = stage.random.pick(form.lists);
    const Value lists = stage.run("inventory ", word(inventory))["lists"];
    // The form may name a list that is no longer there, and then a fixed slot stands in. Past this
    // line `lists` is known to be a record, which the lookups below depend on.
    if (!lists[shown_list].list()) return "me/main/1";
    const std::string list = stage.random.one_in(10) ? stage.random.pick(*lists.record()).first : shown_list;
    const Value::List& stacks = *lists[list].list();

    std::size_t slot = stage.random.index(stacks.size());
    // Steps to the next filled slot and wraps round: of four slots, 3 is followed by 0. The
    // counter ends the search after one round if all are empty.
    for (std::size_t left = stacks.size(); rather_filled && left > 0 && stacks[slot].is_absent(); --left) {
        slot = (slot + 1) % stacks.size();
    }
    return word(str(inventory, '/', list, '/', slot + 1));
}

// A field or two, mostly as the form has them.
FormFields filled_in(Stage& stage, const ShownForm& form) {
    Random& random = stage.random;
    FormFields fields;
    if (random.one_in(10)) fields["quit"] = "true";
    for (const ShownForm::Input& input : form.inputs) {
        if (input.type == "field") add_field(random, fields, input);
    }
    // This may pick a text field that is already filled. The later value then replaces the earlier
    // one, unless a damaged name made them two fields.
    if (!form.inputs.empty()) add_field(random, fields, random.pick(form.inputs));
    if (random.one_in(10) && !stage.recent_forms.empty()) {
        const ShownForm& other = random.pick(stage.recent_forms);
        // A field from some other form checks that a handler copes with names it never offered.
        if (!other.inputs.empty()) add_field(random, fields, random.pick(other.inputs));
    }
    return fields;
}

}  // namespace

void answer(Stage& stage, const ShownForm& form) {
    stage.submit(form.name, filled_in(stage, form));
}

void answer_forged(Stage& stage, const ShownForm& form) {
    const std::string name = stage.random.one_in(4) ? tampered(stage.random, form.name) : form.name;
    stage.forge(name, filled_in(stage, form));
}

void move_items(Stage& stage, const ShownForm& form) {
    if (form.lists.empty()) return;
    // The source looks for a filled slot so that most moves carry something, while the target may
    // be empty or not. Separate initialisers keep the draws in order.
    const std::string from = any_slot(stage, form, true), to = any_slot(stage, form, false);
    stage.run("move ", from, ' ', to, stage.random.one_in(2) ? "" : str(' ', stage.random.range(1, 120)));
}

}  // namespace orvane::test::simulation
