// A block as bytes: its content and its param2 as runs of equal values, then its metadata. Content is numbered by a
// palette of names, each of which stands where it is first used.
#pragma once

#include <string_view>

#include "engine/core/bytes.h"
#include "engine/map/block.h"
#include "platform/registry.h"

namespace orvane::engine {

void encode_block(const Block&, const Registry&, ByteWriter&);

// Into a new block. Throws DamagedData.
void decode_block(std::string_view bytes, Registry&, Block&);

}  // namespace orvane::engine
