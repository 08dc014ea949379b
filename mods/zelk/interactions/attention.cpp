/*
 * Keeps a score for each object that a mob notices and turns high scores into a target or a call
 * to the watch callback. In each step callback() fades the old scores, adds new impressions, moves
 * the focus if another object clearly leads, and then lets react() decide. The scores last from
 * step to step in the mob's AttentionData, which init_dynamic_data() must have created, while the
 * list of objects worth noticing is shared by all mobs through the runtime. A mob without an
 * `attention` section takes the separate path of aggression(), which rests on chance.
 */
#include "zelk/interactions/attention.h"

#include <algorithm>

#include "zelk/interactions/combat_target.h"
#include "zelk/interactions/cool_down.h"

namespace orvane::zelk::attention {
namespace {

using Watched = AttentionData::Watched;

// What stood out in one step. A score of 0 stands for nobody.
struct Survey {
    Watched top, top_enemy;
    // Stays 0 when that target is gone or out of range, so another object then has to beat only
    // the switch offset.
    double current_value = 0;  // of the most relevant target
};

// Adds an entry for an unknown object. The reference points into a vector that may move when it
// grows, so it must not be used after a further call.
double& score_of(AttentionData& attention, Object object) {
    auto& watched = attention.watched_objects;
    const auto entry = std::ranges::find(watched, object, &Watched::object);
    return entry != watched.end() ? entry->value : watched.emplace_back(object).value;
}

void fade(AttentionData& attention) {
    constexpr double fading = 0.1;
    std::erase_if(attention.watched_objects, [](const Watched& watched) { return watched.value <= fading; });
    for (Watched& watched : attention.watched_objects) watched.value -= fading;
}

// Angles are compared as they stand: a sector does not wrap around at ±π.
bool in_sector(double angle, double middle, double width) {
    return middle - width / 2 < angle && angle < middle + width / 2;
}

double impression(const Mob& mob, Object object, Vec3 offset) {
    const Attention& senses = *mob.data.attention;
    const double yaw_to = zelk_calc_yaw(offset.x, offset.z);
    double sum = 0;
    if (senses.hear_distance && offset.length() < *senses.hear_distance) sum += senses.hear_distance_value;
    if (senses.view_angle && in_sector(yaw_to, mob.object.yaw(), *senses.view_angle)) sum += senses.own_view_value;
    if (senses.remote_view && in_sector(object.yaw(), yaw_to, pi)) sum += senses.remote_view_value;
    // This last part is earned just by being near, as look_around() has already left out whatever
    // is beyond `attention_distance`.
    return sum + senses.attention_distance_value;
}

Survey look_around(const Mob& mob, AttentionData& attention) {
    const Attention& senses = *mob.data.attention;
    const Vec3 mob_pos = mob.position();
    Survey survey;
    for (const Object object : mob.zelk_rtd.draws_attention) {
        const auto pos = object.position();
        if (!pos || object == mob.object || zelk_calc_distance(mob_pos, *pos) > senses.attention_distance) continue;

        double& score = score_of(attention, object);
        score += impression(mob, object, *pos - mob_pos);
        if (senses.attention_max) score = std::min(score, *senses.attention_max);

        // On a tie the object that comes earlier in the list stays on top.
        if (score > survey.top.value) survey.top = {object, score};
        if (object == attention.most_relevant_target) survey.current_value = score;
        // The enemy test stands last because it walks through the object's factions; it is made
        // only for a score that would take the lead.
        if (score > survey.top_enemy.value && is_enemy(mob, object)) survey.top_enemy = {object, score};
    }
    return survey;
}

void focus_on(AttentionData& attention, const Watched& watched) {
    attention.most_relevant_target = watched.object;
    attention.current_value = watched.value;
}

void react(Mob& mob, AttentionData& attention, const Watched& candidate) {
    const Attention& senses = *mob.data.attention;
    if (senses.attack_threshold && candidate.value > *senses.attack_threshold && candidate.object) {
        // Returning here also skips the watch callback: a candidate above the attack threshold is
        // not merely watched, even by a mob that never starts a fight.
        if (!mob.data.combat || !mob.data.combat->starts_attack) return;
        focus_on(attention, candidate);
        fighting::set_target(mob, candidate.object);
    } else if (senses.watch_callback && senses.watch_threshold && attention.current_value > *senses.watch_threshold) {
        senses.watch_callback(mob, attention.most_relevant_target);
    }
}

}  // namespace

void init(Runtime& zelk_rtd) {
    zelk_rtd.host.events().on_join([&zelk_rtd](const Player& player) { draw_attention(zelk_rtd, player); });
}

void draw_attention(Runtime& zelk_rtd, Object object) {
    // Dropping the object's earlier entry keeps the list free of duplicates, and the same pass
    // clears out objects that no longer exist.
    std::erase_if(zelk_rtd.draws_attention, [&](Object known) { return known == object || !known.exists(); });
    zelk_rtd.draws_attention.push_back(object);
}

void init_dynamic_data(Mob& mob, Seconds) {
    mob.dynamic_data.attention = std::make_unique<AttentionData>();
}

bool callback(Mob& mob, Seconds now, Seconds) {
    if (!mob.data.attention) {
        aggression(mob, now);
        return true;
    }
    AttentionData& attention = *mob.dynamic_data.attention;
    fade(attention);
    const Survey survey = look_around(mob, attention);
    attention.current_value = survey.current_value;
    // The offset keeps the mob from wavering between two similar scores. With a current score of 3
    // and an offset of 0.5, another object needs more than 3.5.
    if (survey.top.value > survey.current_value + mob.data.attention->target_switch_offset) {
        focus_on(attention, survey.top);
    }
    // With factions only an enemy can provoke an attack. If there is none, the candidate has a
    // null object, which react() does not attack.
    react(mob, attention, mob.zelk_rtd.factions_available ? survey.top_enemy : survey.top);
    return true;
}

void aggression(Mob& mob, Seconds now) {
    constexpr Seconds interval = 1;
    CombatData* fight = mob.dynamic_data.combat.get();
    if (!fight || !mob.data.combat->starts_attack) return;
    // switch_to_combat_state() asserts that the mob is not yet in a combat state, so such a mob
    // must not get that far.
    if (fight->target || mob.current_state().state_mode == StateMode::combat) return;
    // The second must be exceeded: with steps of 0.5 seconds the next try comes after 1.5, not
    // after 1.
    if (!more_has_passed(interval, fight->ts_last_aggression_chance, now)) return;

    // Noted before the roll, so that a failed roll waits out the interval as well.
    fight->ts_last_aggression_chance = now;
    const auto& angryness = mob.data.combat->angryness;
    if (!angryness || !mob.zelk_rtd.random.chance(*angryness)) return;
    if (const Object target = fighting::get_target(mob)) {
        fighting::switch_to_combat_state(mob, target);
        mob.zelk_rtd.log(LOGLEVEL_INFO, "ZELK: starting attack at player ", fighting::get_target_name(target));
    }
}

void increase_attention_level(Mob& mob, Object source, double value) {
    if (mob.dynamic_data.attention) score_of(*mob.dynamic_data.attention, source) += value;
}

// A single faction with a negative reputation is enough, and a reputation of exactly 0 is not
// hostile.
bool is_enemy(const Mob& mob, Object object) {
    const factions::Service* service = mob.zelk_rtd.faction_service;
    return service && std::ranges::any_of(service->get_factions(object), [&](const std::string& faction) {
               return service->get_reputation(faction, mob.object) < 0;
           });
}

}  // namespace orvane::zelk::attention
