/*
 * Makes bad input from two tables of awkward numbers and texts, and by damaging good input.
 * hostile_word and hostile_value invent something new, while the two tampered functions change one
 * spot in a text or in a nested value and leave the rest intact, so that the result gets further
 * into a parser than plain noise would. The two meet when a value holds serialised text, which is
 * opened, damaged inside and written again. All choices come from the Random passed in, so a seed
 * repeats them.
 */
#include "tests/simulation/forgery.h"

namespace orvane::test::simulation {
namespace {

constexpr double hostile_numbers[] = {0,     1,      -1,         2,          3,     0.5,   99,     65536,
                                      31000, -31001, 2147483647, 2147483648, -9e18, 1e308, -1e308, 5e-324};

constexpr std::string_view hostile_texts[] = {"",
                                              " ",
                                              "nan",
                                              "-inf",
                                              "1e999",
                                              "0x10",
                                              "true",
                                              "false",
                                              "CHG:",
                                              "DCL:-1",
                                              "INV",
                                              "];evil[",
                                              "\\",
                                              "a,b;c]",
                                              ":",
                                              "::::",
                                              "_",
                                              "%",
                                              "%3",
                                              "%s%n",
                                              "../escape",
                                              "\"{[",
                                              "\t\x01\x7f",
                                              "Ünï 世界",
                                              "alice",
                                              "bob",
                                              "singleplayer",
                                              "combat",
                                              "patrol",
                                              "RSVD_hunger",
                                              "default",
                                              "air",
                                              "ignore",
                                              "vault",
                                              "round",
                                              "players",
                                              "1e9,0,0",
                                              ",,",
                                              "0,-31000,0",
                                              "31000,31000,31000",
                                              "9223372036854775807",
                                              "-9223372036854775808"};

Value hostile_value(Random& random) {
    // Cases 5 and 6 both fall to the default, which gives plain numbers two chances in seven. The
    // list case calls this function again, but with one chance in seven for each further level the
    // nesting soon ends.
    switch (random.range(0, 6)) {
        case 0: return {};
        case 1: return random.one_in(2);
        // Braces evaluate their elements from left to right, unlike the arguments of a call, so
        // several draws may stand in one list here and in the next case.
        case 2: return Value::List{hostile_value(random), hostile_word(random)};
        case 3: return Vec3{random.pick(hostile_numbers), random.pick(hostile_numbers), random.pick(hostile_numbers)};
        case 4: return hostile_word(random);
        default: return random.pick(hostile_numbers);
    }
}

}  // namespace

// The long word comes first, one time in fifty. Of the remaining words a third are numbers written
// as text.
std::string hostile_word(Random& random) {
    if (random.one_in(50)) return std::string(3000, 'x');
    return random.one_in(3) ? str(random.pick(hostile_numbers)) : str(random.pick(hostile_texts));
}

std::string tampered(Random& random, std::string text) {
    constexpr std::string_view digits = "0123456789", separators = ":_;, \"";
    // The extra one lets the spot be the very end of the text, where a word is appended, and gives
    // an empty text one valid spot.
    const std::size_t at = random.index(text.size() + 1);
    // The search runs forward from the spot, so it finds the next number, or the tail of one that
    // the spot falls into: in "1234" with the spot at 2, only "34" is changed.
    const std::size_t number = text.find_first_of(digits, at);
    if (number != text.npos && random.one_in(2)) {
        // Handles are counted up, so a number near one is often somebody else's.
        const std::size_t length = text.find_first_not_of(digits, number) - number;
        const double near = parse_number(text.substr(number, length)).value_or(0) + random.range(-4, 4);
        return text.replace(number, length, str(random.one_in(2) ? near : random.pick(hostile_numbers)));
    }
    if (random.one_in(3)) return text.substr(0, at);
    // A length of 0 inserts the word, otherwise it replaces the rest of the current part. In
    // "a:bc;d" with the spot at 2, the next separator is at 4, so "bc" is replaced and the text
    // keeps its shape.
    const std::size_t length = random.one_in(2) ? 0 : text.find_first_of(separators, at) - at;
    return text.replace(at, length, hostile_word(random));
}

// Walks down one random path and changes what it ends at. One time in eight it stops early and
// replaces the whole branch, so damage close to the root is likelier than damage deep down. Empty
// records and lists have no part to choose and fall through to the end.
Value tampered(Random& random, const Host& host, Value value) {
    if (random.one_in(8)) return hostile_value(random);
    if (const Value::Record* record = value.record(); record && !record->empty()) {
        // The binding holds copies of the key and the field, so it stays valid while the record it
        // came from is changed.
        const auto [key, field] = random.pick(*record);
        value.set(key, tampered(random, host, field));
        return value;
    }
    if (value.list() && !value.list()->empty()) {
        // The element is changed in a copy of the list, and that copy is returned in place of the
        // value.
        Value::List list = *value.list();
        Value& element = random.pick(list);
        element = tampered(random, host, element);
        return list;
    }
    // Text that opens as a record or a list is damaged inside and serialised again, so that the
    // outer value still reads well and the fault shows up one layer further in. Other text is
    // replaced as a whole.
    const Value inner = host.deserialize(value.text().value_or(""));
    if (inner.record() || inner.list()) return host.serialize(tampered(random, host, inner));
    return hostile_value(random);
}

std::string legacy_data(Random& random, const Value& record) {
    // A record without a spawn point gives 0;0;0, and one without a spawn time gives -1, so the
    // leading fields are present even for an empty record.
    const Vec3 spawnpoint = record["spawnpoint"].position().value_or(Vec3{});
    std::string text = str(record["playerspawned"] == true, ';', spawnpoint.x, ';', spawnpoint.y, ';', spawnpoint.z,
                           ';', record["original_spawntime"].number().value_or(-1), ';');
    for (const char* key : {"spawner", "state", "pathindex", "pathowner", "pathname"}) {
        // Stopping before a key cuts off it and all later ones, as in a record that ends early.
        // All five are written about half the time (7/8 to the fifth power).
        if (random.one_in(8)) break;
        text += record[key].text().value_or("") + ';';
    }
    return text;
}

}  // namespace orvane::test::simulation
