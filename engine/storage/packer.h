#pragma once

#include <memory>
#include <string>
#include <string_view>

struct ZSTD_CCtx_s;
struct ZSTD_DCtx_s;

namespace orvane::engine {

// Compresses records, each into one zstd frame with a checksum.
class Packer {
public:
    Packer();

    std::string pack(std::string_view bytes);

    // Throws DamagedData.
    std::string unpack(std::string_view packed);

private:
    struct Release {
        void operator()(ZSTD_CCtx_s*) const;
        void operator()(ZSTD_DCtx_s*) const;
    };

    std::unique_ptr<ZSTD_CCtx_s, Release> compressor_;
    std::unique_ptr<ZSTD_DCtx_s, Release> decompressor_;
};

}  // namespace orvane::engine
