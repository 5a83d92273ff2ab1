// VorbisFile: an open Ogg Vorbis decoder on a file, through libvorbisfile (not for game code): what a decoded
// clip (AudioClip::LoadVorbis) and a streamed one (ClipStream) both read with.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vorbis/vorbisfile.h>

namespace platform::detail {

class VorbisFile {
public:
    VorbisFile() = default;
    ~VorbisFile();
    VorbisFile(const VorbisFile&) = delete;
    VorbisFile& operator=(const VorbisFile&) = delete;

    // Opens `path` and reads its headers; false with a reason a reader understands ("cannot open …", "its
    // Vorbis headers are damaged") in `error`. A file of one or two channels only.
    bool Open(const std::filesystem::path& path, std::string& error);
    int Channels() const { return channels_; }
    long Rate() const { return rate_; }
    // Sample frames the file says it holds (0 if it cannot tell).
    std::int64_t TotalFrames();
    OggVorbis_File& Handle() { return file_; }

    // libvorbisfile's error code as a reader understands it.
    static std::string Reason(long code);

private:
    OggVorbis_File file_{};
    bool open_ = false;
    int channels_ = 0;
    long rate_ = 0;
};

}  // namespace platform::detail
