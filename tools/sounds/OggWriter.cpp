/*
 * Turns a Buffer into a complete Ogg Vorbis stream in memory and puts finished bytes on disk.
 * Samples go in chunks through libvorbis analysis, come out as packets, and libogg gathers those
 * into pages that Append copies to the result. The three header packets must enter the stream
 * before any audio. The stream serial comes from the caller, so nothing here varies between runs.
 */
#include "tools/sounds/OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/posix/Files.h"

namespace synth {

namespace {

// The page only points into memory owned by the ogg stream, which later calls reuse, so its bytes
// are copied at once, header before body.
void Append(std::vector<uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<uint8_t> EncodeOggVorbis(const Buffer& sound, float quality, uint32_t serial) {
    std::vector<uint8_t> out;
    vorbis_info info;
    vorbis_info_init(&info);
    // Nothing but info exists yet, so it alone is cleared, and main reads the empty result as a
    // refusal.
    if (vorbis_encode_init_vbr(&info, sound.channels, sound.rate, quality) != 0) {
        vorbis_info_clear(&info);
        return out;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "TITLE", "Castrelle");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, static_cast<int>(serial));

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    // The headers on pages of their own, so that audio starts on a fresh page.
    while (ogg_stream_flush(&stream, &page) != 0) Append(out, page);

    const size_t frames = sound.Frames();
    const size_t chunk = 1024;
    size_t done = 0;
    bool ended = false;
    while (!ended) {
        // 2500 frames go in as 1024, 1024 and 452, then 0, which ends the stream.
        const size_t n = std::min(chunk, frames - done);
        if (n == 0) {
            vorbis_analysis_wrote(&dsp, 0);  // the end of the stream
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            // Splits interleaved samples into one array per channel: in stereo, frame 3 of the
            // right channel is samples[7].
            for (size_t i = 0; i < n; ++i)
                for (int c = 0; c < sound.channels; ++c)
                    buffer[c][i] = std::clamp(sound.samples[(done + i) * sound.channels + c], -1.0f, 1.0f);
            vorbis_analysis_wrote(&dsp, static_cast<int>(n));
            done += n;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    Append(out, page);
                    if (ogg_page_eos(&page)) ended = true;
                }
            }
        }
        // The end has been signalled and its blocks drained, so the loop stops even if pageout
        // held back a part-filled page; the flush below collects that one.
        if (n == 0) ended = true;
    }
    while (ogg_stream_flush(&stream, &page) != 0) Append(out, page);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

bool WriteFileWhole(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error) {
    int code = 0;
    if (platform::WriteFileAtomically(path, bytes.data(), bytes.size(), &code)) return true;
    if (error) *error = path + ": " + std::strerror(code);
    return false;
}

}  // namespace synth
