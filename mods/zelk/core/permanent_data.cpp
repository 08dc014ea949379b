/*
 * Turns the lasting part of a mob's data into text and back. Writing collects it from the dynamic
 * data into a record that the host serializes. Reading lets the host decode the text and then
 * looks for a version, which decides between the reader for records and the one for the older
 * separated text.
 */
#include "zelk/core/permanent_data.h"

#include "zelk/core/entity.h"
#include "zelk/interactions/factions.h"

namespace orvane::zelk {
namespace {

// Reading only checks that a version is present and does not compare its number.
constexpr int version = 3;

// The writer stores a missing path owner or name as an empty text, so both readers turn that back
// into an absent value.
std::optional<std::string> unless_empty(std::optional<std::string> text) {
    return text == "" ? std::nullopt : std::move(text);
}

// The path index is parsed from text because it is written as text, with an empty one for no path.
PermanentData read_record(const Value& record) {
    const PermanentData defaults;
    return {
        .spawnpoint = record["spawnpoint"].position().value_or(defaults.spawnpoint),
        .playerspawned = record["playerspawned"].boolean().value_or(defaults.playerspawned),
        .original_spawntime = record["original_spawntime"].number().value_or(defaults.original_spawntime),
        .spawner = unless_empty(record["spawner"].text()),
        .state = record["state"].text(),
        .pathindex = parse_int(record["pathindex"].text().value_or("")),
        .pathowner = unless_empty(record["pathowner"].text()),
        .pathname = unless_empty(record["pathname"].text()),
        .custom_persistent = record["custom_persistent"],
        .factions = record["factions"].texts(),
    };
}

PermanentData read_legacy_text(std::string_view text) {
    // Fields are known by position, so empty pieces must be kept. "true;1;2;3;50;" splits into six
    // pieces, and dropping the last leaves five: the state then keeps its default and the spawner
    // is absent. The caller has already dealt with an empty text.
    auto fields = split(text, ';', EmptyPieces::keep);
    fields.pop_back();  // a field counts only with its terminator
    const auto field = [&](std::size_t index) { return index < fields.size() ? std::string(fields[index]) : ""; };
    const auto coordinate = [&](std::size_t index) { return parse_number(field(index)).value_or(0); };

    const PermanentData defaults;
    const Vec3 spawnpoint{coordinate(1), coordinate(2), coordinate(3)};
    // An unreadable coordinate counts as 0, but a point outside the world is replaced as a whole.
    return {
        .spawnpoint = in_world(spawnpoint) ? spawnpoint : defaults.spawnpoint,
        .playerspawned = field(0) == "true",
        .original_spawntime = parse_number(field(4)).value_or(defaults.original_spawntime),
        .spawner = unless_empty(field(5)),
        .state = fields.size() > 6 ? unless_empty(field(6)) : defaults.state,
        .pathindex = parse_int(field(7)),
        .pathowner = unless_empty(field(8)),
        .pathname = unless_empty(field(9)),
    };
}

}  // namespace

std::string zelk_serialize_permanent_entity_data(const Mob& mob) {
    const DynamicData& dynamic = mob.dynamic_data;
    // A fight is not saved, so a mob that is in one is saved with what it was doing before.
    const bool is_fighting = dynamic.combat && dynamic.combat->movement_backup;
    const State& state = is_fighting ? *dynamic.combat->movement_backup->current_state : mob.current_state();
    // State and path come from the same source, either both from the backup or both from the live
    // data, so that they fit together. The pointer is only borrowed.
    const PathMovementData* path =
        (is_fighting ? dynamic.combat->movement_backup->p_movement : dynamic.p_movement).get();

    Value::Record record;
    // Eleven is the number of fields when both optional ones, spawner and custom_persistent, are
    // present.
    record.reserve(11);
    record.emplace_back("spawnpoint", dynamic.spawning.spawnpoint);
    record.emplace_back("playerspawned", dynamic.spawning.player_spawned);
    record.emplace_back("original_spawntime", dynamic.spawning.original_spawntime);
    if (dynamic.spawning.spawner) record.emplace_back("spawner", *dynamic.spawning.spawner);
    record.emplace_back("version", version);
    record.emplace_back("state", state.name);
    record.emplace_back("pathindex", path && path->path ? str(path->next_path_index) : "");
    record.emplace_back("pathowner", path ? path->pathowner : "");
    record.emplace_back("pathname", path ? path->pathname : "");
    if (!dynamic.custom_persistent.is_absent()) record.emplace_back("custom_persistent", dynamic.custom_persistent);
    record.emplace_back("factions", zelk_factions::cleanupentity(mob));
    return mob.zelk_rtd.host.serialize(std::move(record));
}

PermanentData zelk_deserialize_permanent_entity_data(const Host& host, std::string_view text) {
    if (text.empty()) return {};
    const Value record = host.deserialize(text);
    // The older text has no version field, and that alone sends it to the other reader.
    return record["version"].is_absent() ? read_legacy_text(text) : read_record(record);
}

}  // namespace orvane::zelk
