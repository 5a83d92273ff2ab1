/*
 * Encodes a whole clip into memory as Ogg Vorbis, then writes the bytes to disk in one go.
 * WriteOgg drives one Encoder per file in a fixed order: Begin emits the header pages, Feed takes
 * the samples block by block, a Feed of zero frames marks the end, and Finish collects the last
 * page. Within Feed, samples become Vorbis blocks, blocks become packets, and packets become Ogg
 * pages appended to the caller's byte vector. The encoder must start before the file is opened, so
 * a failed start leaves an existing file untouched.
 */
#include "ogg_writer.h"

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <vector>
#include <vorbis/vorbisenc.h>

namespace bake::audio {

namespace {

// Vorbis quality -0.1 … 1; 0.4 keeps speech and the soft music loops free of audible artefacts.
constexpr float kQuality = 0.4f;
// Any constant: the same clip must give the same bytes on every bake.
constexpr int kStreamSerial = 0x706c6179;
// Frames handed to the encoder at a time.
constexpr std::size_t kBlock = 4096;

// Owns the libvorbis and libogg state of one file and frees it on every path out.
class Encoder {
public:
    Encoder() {
        vorbis_info_init(&info_);
        vorbis_comment_init(&comment_);
    }
    ~Encoder() {
        // Only the stages Begin completed are cleared, in reverse order, because the block refers
        // to the dsp state and that to info_.
        if (streamReady_) ogg_stream_clear(&stream_);
        if (blockReady_) vorbis_block_clear(&block_);
        if (dspReady_) vorbis_dsp_clear(&dsp_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    // The libvorbis structs hold pointers to one another's addresses inside this object, so a copy
    // would point into the original.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    bool Begin(int channels, std::vector<char>& out) {
        if (vorbis_encode_init_vbr(&info_, channels, kSampleRate, kQuality) != 0) return false;
        if (vorbis_analysis_init(&dsp_, &info_) != 0) return false;
        dspReady_ = true;
        if (vorbis_block_init(&dsp_, &block_) != 0) return false;
        blockReady_ = true;
        if (ogg_stream_init(&stream_, kStreamSerial) != 0) return false;
        streamReady_ = true;
        ogg_packet id, comments, codebooks;
        vorbis_analysis_headerout(&dsp_, &comment_, &id, &comments, &codebooks);
        ogg_stream_packetin(&stream_, &id);
        ogg_stream_packetin(&stream_, &comments);
        ogg_stream_packetin(&stream_, &codebooks);
        ogg_page page;
        // The headers end a page of their own, so audio data starts on a fresh page.
        while (ogg_stream_flush(&stream_, &page) != 0) Append(page, out);
        return true;
    }

    // Feeds interleaved samples; an empty span ends the stream.
    void Feed(const float* interleaved, std::size_t frames, int channels, std::vector<char>& out) {
        if (frames > 0) {
            // libvorbis wants one array per channel: in stereo, the right sample of frame 3 comes
            // from interleaved[3 * 2 + 1], index 7.
            float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(frames));
            for (std::size_t f = 0; f < frames; ++f) {
                for (int c = 0; c < channels; ++c) buffer[c][f] = interleaved[f * channels + c];
            }
        }
        // A count of zero tells libvorbis the stream is over, so no ordinary block may be empty.
        vorbis_analysis_wrote(&dsp_, static_cast<int>(frames));
        // The encoder buffers input, so one call may yield no block or several; draining until
        // none is left keeps packets in order.
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
                ogg_stream_packetin(&stream_, &packet);
                ogg_page page;
                while (ogg_stream_pageout(&stream_, &page) != 0) Append(page, out);
            }
        }
    }

    // Pageout holds back a partly filled page, so a flush forces out whatever remains after the
    // closing Feed.
    void Finish(std::vector<char>& out) {
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page) != 0) Append(page, out);
    }

private:
    static void Append(const ogg_page& page, std::vector<char>& out) {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    }

    vorbis_info info_{};
    vorbis_comment comment_{};
    vorbis_dsp_state dsp_{};
    vorbis_block block_{};
    ogg_stream_state stream_{};
    bool dspReady_ = false, blockReady_ = false, streamReady_ = false;
};

}  // namespace

bool WriteOgg(const std::filesystem::path& path, const AudioClip& clip, std::string& error) {
    std::vector<char> bytes;
    Encoder encoder;
    if (!encoder.Begin(clip.channels, bytes)) {
        error = "cannot start the Vorbis encoder for " + clip.name;
        return false;
    }
    const std::size_t frames = clip.FrameCount();
    for (std::size_t done = 0; done < frames; done += kBlock) {
        // The last block is shorter: 10000 frames go in as 4096, 4096 and 1808. A clip without
        // frames skips the loop but still gets its end marker.
        const std::size_t n = std::min(kBlock, frames - done);
        encoder.Feed(clip.samples.data() + done * clip.channels, n, clip.channels, bytes);
    }
    encoder.Feed(nullptr, 0, clip.channels, bytes);
    encoder.Finish(bytes);

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    // Checked after close, so a failed open, write or final flush to disk all end up here.
    if (!file) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace bake::audio
