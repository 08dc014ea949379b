// How good a position is for a mob, and the standards that it is held to. A higher grade is a better one.
#pragma once

#include <string>

namespace orvane::zelk {

using Grade = int;

inline constexpr Grade Q_UNKNOWN = 0;

// What the worst corner of the mob is in.
inline constexpr Grade MQ_IN_MEDIA = 100;
inline constexpr Grade MQ_IN_WATER = 20;
inline constexpr Grade MQ_IN_AIR = 10;
inline constexpr Grade MQ_SOLID = 5;

// How much of the mob has ground under it.
inline constexpr Grade GQ_FULL = 100;
inline constexpr Grade GQ_PARTIAL = 60;
inline constexpr Grade GQ_NONE = 30;

// What that ground is.
inline constexpr Grade SQ_OK = 100;
inline constexpr Grade SQ_POSSIBLE = 60;
inline constexpr Grade SQ_WRONG = 30;
inline constexpr Grade SQ_WATER = 10;

// Where a flyer or swimmer is in its height band.
inline constexpr Grade LQ_OK = 100;
inline constexpr Grade LQ_ABOVE = 60;
inline constexpr Grade LQ_BELOW = 30;

// The ground is judged for walkers only, and the level for flyers only.
struct PositionQuality {
    bool valid = true;  // false outside the world
    Grade media_quality = MQ_IN_MEDIA;
    Grade geometry_quality = Q_UNKNOWN;
    Grade center_geometry_quality = Q_UNKNOWN;
    Grade surface_quality_min = SQ_OK;
    Grade surface_quality_max = Q_UNKNOWN;
    Grade surface_quality_center = Q_UNKNOWN;
    Grade level_quality = LQ_OK;

    std::string shortstring() const;
    std::string tostring() const;
};

// The least grades that pass. Q_UNKNOWN asks for nothing.
struct LimitsTable {
    const PositionQuality* old_state = nullptr;  // what beats it need only meet `min_media` and `min_geom_center`
    Grade min_media = Q_UNKNOWN;
    Grade min_geom = Q_UNKNOWN;
    Grade min_geom_center = Q_UNKNOWN;
    Grade min_min_surface = Q_UNKNOWN;
    Grade min_max_surface = Q_UNKNOWN;
    Grade min_center_surface = Q_UNKNOWN;
};

inline constexpr LimitsTable LT_GOOD_POS{
    .min_media = MQ_IN_MEDIA, .min_geom = GQ_FULL, .min_min_surface = SQ_POSSIBLE, .min_max_surface = SQ_OK};
inline constexpr LimitsTable LT_GOOD_FLY_POS{.min_media = MQ_IN_MEDIA};
inline constexpr LimitsTable LT_SAFE_POS{
    .min_media = MQ_IN_MEDIA, .min_geom = GQ_PARTIAL, .min_max_surface = SQ_POSSIBLE};
inline constexpr LimitsTable LT_SAFE_EDGE_POS{
    .min_media = MQ_IN_MEDIA, .min_geom_center = GQ_FULL, .min_min_surface = SQ_POSSIBLE, .min_max_surface = SQ_OK};
inline constexpr LimitsTable LT_SAFE_POSSIBLE_EDGE_POS{.min_media = MQ_IN_MEDIA,
                                                       .min_geom_center = GQ_FULL,
                                                       .min_min_surface = SQ_POSSIBLE,
                                                       .min_max_surface = SQ_POSSIBLE};
inline constexpr LimitsTable LT_EDGE_POS_POSSIBLE_CENTER{
    .min_media = MQ_IN_MEDIA, .min_geom_center = GQ_FULL, .min_center_surface = SQ_POSSIBLE};
inline constexpr LimitsTable LT_EDGE_POS_GOOD_CENTER{
    .min_media = MQ_IN_MEDIA, .min_geom_center = GQ_FULL, .min_center_surface = SQ_OK};
inline constexpr LimitsTable LT_EDGE_POS{
    .min_media = MQ_IN_MEDIA, .min_geom = GQ_PARTIAL, .min_min_surface = SQ_POSSIBLE, .min_max_surface = SQ_OK};
inline constexpr LimitsTable LT_DROP_PENDING{
    .min_media = MQ_IN_MEDIA, .min_geom = GQ_PARTIAL, .min_geom_center = GQ_NONE};

}  // namespace orvane::zelk
