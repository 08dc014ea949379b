/*
 * Turns a PositionQuality into text in two forms: a compact row of bare grades, and a block with
 * one labelled line for each grade. The wording sits in small tables of grade and label inside
 * tostring(), so a new grade value needs an entry there to be shown with a name.
 */
#include "zelk/environments/env_constants.h"

#include <initializer_list>
#include <string_view>
#include <utility>

#include "platform/text.h"

namespace orvane::zelk {
namespace {

using Labels = std::initializer_list<std::pair<Grade, std::string_view>>;

std::string line(std::string_view field, Grade grade, Labels labels) {
    std::string text = str("\n\t", field, ": (", grade, ") ");
    // Grade 20 with the media labels gives "media_quality: (20) in water"; a nonzero grade without
    // a label shows its number alone.
    for (const auto& [labelled, label] : labels) {
        if (labelled == grade) text += label;
    }
    return grade == Q_UNKNOWN ? text + "not evaluated" : text;
}

}  // namespace

// The surface grades run min, center, max here, but min, max, center in tostring().
std::string PositionQuality::shortstring() const {
    return str(valid, ":", media_quality, ";", geometry_quality, ",", center_geometry_quality, ";", surface_quality_min,
               ",", surface_quality_center, ",", surface_quality_max, ";", level_quality);
}

std::string PositionQuality::tostring() const {
    const Labels media{
        {MQ_IN_MEDIA, "in media"}, {MQ_IN_WATER, "in water"}, {MQ_IN_AIR, "in air"}, {MQ_SOLID, "solid"}};
    const Labels geometry{{GQ_FULL, "full contact"}, {GQ_PARTIAL, "partial contact"}, {GQ_NONE, "no contact"}};
    // The centre is a single sample, so it has no partial grade.
    const Labels center{{GQ_FULL, "contact"}, {GQ_NONE, "no contact"}};
    const Labels surface{{SQ_OK, "ok"}, {SQ_POSSIBLE, "possible"}, {SQ_WRONG, "wrong"}, {SQ_WATER, "above water"}};
    const Labels level{{LQ_OK, "ok"}, {LQ_ABOVE, "above limit"}, {LQ_BELOW, "below limit"}};
    return str("\nState: ", valid, line("media_quality", media_quality, media),
               line("geometry_quality", geometry_quality, geometry),
               line("center_geometry_quality", center_geometry_quality, center),
               line("surface_quality_min", surface_quality_min, surface),
               line("surface_quality_max", surface_quality_max, surface),
               line("surface_quality_center", surface_quality_center, surface),
               line("level_quality", level_quality, level), "\n");
}

}  // namespace orvane::zelk
