/*
 * Packs byte strings into zstd frames and unpacks them, using one compression and one
 * decompression context that are made at construction and reused from call to call. The level and
 * the checksum flag are set once and stay on the compression context. Because the calls share this
 * state, two threads must not pack with one object at the same time, nor unpack with it.
 */
#include "engine/storage/packer.h"

#include <zstd.h>

#include "engine/core/bytes.h"
#include "platform/check.h"

namespace orvane::engine {
namespace {

constexpr int compression_level = 1;

// No frame expands further: zstd spends at least 4 bytes on 128 KiB.
constexpr std::size_t max_ratio = 32 * 1024;

}  // namespace

void Packer::Release::operator()(ZSTD_CCtx* context) const {
    ZSTD_freeCCtx(context);
}

void Packer::Release::operator()(ZSTD_DCtx* context) const {
    ZSTD_freeDCtx(context);
}

Packer::Packer() : compressor_(ZSTD_createCCtx()), decompressor_(ZSTD_createDCtx()) {
    check(compressor_ && decompressor_, "no memory for compression");
    ZSTD_CCtx_setParameter(compressor_.get(), ZSTD_c_compressionLevel, compression_level);
    // Ends the frame with a checksum of its content, so that unpack() reports altered bytes rather
    // than returning them.
    ZSTD_CCtx_setParameter(compressor_.get(), ZSTD_c_checksumFlag, 1);
}

std::string Packer::pack(std::string_view bytes) {
    const std::size_t room = ZSTD_compressBound(bytes.size());
    const auto buffer = std::make_unique_for_overwrite<char[]>(room);
    const std::size_t size = ZSTD_compress2(compressor_.get(), buffer.get(), room, bytes.data(), bytes.size());
    check(!ZSTD_isError(size), "compression failed");
    return {buffer.get(), size};
}

std::string Packer::unpack(std::string_view packed) {
    // The codes for a size that is unknown or unreadable are too large as well.
    const auto size = ZSTD_getFrameContentSize(packed.data(), packed.size());
    // Checked before the allocation, so that a damaged header cannot ask for a huge one: 20 packed
    // bytes may claim at most 20 * 32,768 = 655,360.
    ByteReader::require(size <= packed.size() * max_ratio, "its header is wrong");
    std::string bytes(size, '\0');
    const std::size_t result =
        ZSTD_decompressDCtx(decompressor_.get(), bytes.data(), bytes.size(), packed.data(), packed.size());
    ByteReader::require(result == size, ZSTD_getErrorName(result));
    return bytes;
}

}  // namespace orvane::engine
