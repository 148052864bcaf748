/*
 * Encodes a clip in memory with the FFmpeg libraries and puts it on disk as the last step, so a
 * failed encode never touches the file at path. WriteClip checks the format and calls Encode,
 * which opens the container and encoder and then, picture by picture, runs draw, ToYuv420, the
 * encoder and Drain, followed by the sound of the same time span. The container writes through
 * WriteToMemory and SeekInMemory into a MemoryFile. The header must come before the first packet,
 * and the encoder must be flushed before the trailer.
 */
#include "tools/movies/ClipWriter.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/posix/Files.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/frame.h>
}

namespace movies {

namespace {

// The clip's bytes while the container writer makes them. It goes back to fill in its header and
// index, so the bytes answer seeks as a file would.
struct MemoryFile {
    std::vector<uint8_t> bytes;
    // The position of the next write. A seek may put it past the end; the next write then grows
    // bytes and the gap is filled with zeros.
    size_t at = 0;
};

int WriteToMemory(void* opaque, uint8_t* data, int n) {
    MemoryFile& f = *static_cast<MemoryFile*>(opaque);
    if (n <= 0) return 0;
    const size_t end = f.at + static_cast<size_t>(n);
    // Grows only when the write passes the end, so filling in the header later overwrites it in
    // place and keeps the rest.
    if (end > f.bytes.size()) f.bytes.resize(end);
    std::memcpy(f.bytes.data() + f.at, data, static_cast<size_t>(n));
    f.at = end;
    return n;
}

int64_t SeekInMemory(void* opaque, int64_t offset, int whence) {
    MemoryFile& f = *static_cast<MemoryFile*>(opaque);
    const int64_t size = static_cast<int64_t>(f.bytes.size());
    int64_t to = 0;
    // AVSEEK_FORCE is a flag that may be set on top of the mode, so it is masked off. AVSEEK_SIZE
    // asks for the length and must not move the position.
    switch (whence & ~AVSEEK_FORCE) {
        case AVSEEK_SIZE: return size;
        case SEEK_SET: to = offset; break;
        case SEEK_CUR: to = static_cast<int64_t>(f.at) + offset; break;
        case SEEK_END: to = size + offset; break;
        default: return -1;
    }
    if (to < 0) return -1;
    f.at = static_cast<size_t>(to);
    return to;
}

constexpr int MemoryBufferSize = 1 << 16;

// Everything the writer holds, let go in one place whatever step failed.
struct Writer {
    AVFormatContext* container = nullptr;
    AVCodecContext* encoder = nullptr;
    AVFrame* picture = nullptr;
    AVPacket* packet = nullptr;
    // The byte context goes first, while the container still points to it, because
    // avformat_free_context doesn't free a context supplied by the caller. The buffer is taken
    // from pb, as the library may have replaced the one it was given. The other calls accept null,
    // so this also works after a setup that stopped halfway.
    ~Writer() {
        if (container && container->pb) {
            // Our own byte context: its buffer and itself are ours to free.
            av_freep(&container->pb->buffer);
            avio_context_free(&container->pb);
        }
        avformat_free_context(container);
        avcodec_free_context(&encoder);
        av_frame_free(&picture);
        av_packet_free(&packet);
    }
};

// Returns false so that a caller can report and leave in one statement; a null error drops the
// text.
bool Fail(std::string* error, const std::string& what) {
    if (error) *error = what;
    return false;
}

// RGB to full-range YCbCr (the JPEG convention), 4:2:0: chroma from each 2 x 2 block's average.
void ToYuv420(const std::vector<uint32_t>& rgb, int width, int height, AVFrame* f) {
    for (int y = 0; y < height; ++y) {
        uint8_t* row = f->data[0] + static_cast<ptrdiff_t>(y) * f->linesize[0];
        for (int x = 0; x < width; ++x) {
            const uint32_t c = rgb[static_cast<size_t>(y) * width + x];
            const int r = c >> 16 & 0xFF, g = c >> 8 & 0xFF, b = c & 0xFF;
            // The weights 0.299, 0.587 and 0.114 in 16-bit fixed point. They add up to 65536, so
            // white gives 255, and 32768 rounds to nearest.
            row[x] = static_cast<uint8_t>((19595 * r + 38470 * g + 7471 * b + 32768) >> 16);
        }
    }
    // Rounded up, so an odd last row or column still gets its chroma sample.
    for (int y = 0; y < (height + 1) / 2; ++y) {
        uint8_t* cb = f->data[1] + static_cast<ptrdiff_t>(y) * f->linesize[1];
        uint8_t* cr = f->data[2] + static_cast<ptrdiff_t>(y) * f->linesize[2];
        for (int x = 0; x < (width + 1) / 2; ++x) {
            int r = 0, g = 0, b = 0, n = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    // Past the edge the last pixel is used again: at width 5, block 2 reads column
                    // 4 twice. So n is 4 for each block.
                    const int px = std::min(width - 1, 2 * x + dx), py = std::min(height - 1, 2 * y + dy);
                    const uint32_t c = rgb[static_cast<size_t>(py) * width + px];
                    r += c >> 16 & 0xFF;
                    g += c >> 8 & 0xFF;
                    b += c & 0xFF;
                    ++n;
                }
            r /= n;
            g /= n;
            b /= n;
            cb[x] = static_cast<uint8_t>(std::clamp((-11059 * r - 21709 * g + 32768 * b + 8421376 + 32768) >> 16, 0, 255));
            cr[x] = static_cast<uint8_t>(std::clamp((32768 * r - 27439 * g - 5329 * b + 8421376 + 32768) >> 16, 0, 255));
        }
    }
}

// Takes every packet the encoder has ready into the container.
bool Drain(Writer& w, AVStream* stream, std::string* error) {
    for (;;) {
        const int r = avcodec_receive_packet(w.encoder, w.packet);
        // EAGAIN means the encoder wants another picture, EOF that it is flushed; both end the
        // loop as success.
        if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return true;
        if (r < 0) return Fail(error, "the picture encoder failed");
        // The encoder counts in pictures, while writing the header may have given the stream
        // another time base.
        av_packet_rescale_ts(w.packet, w.encoder->time_base, stream->time_base);
        w.packet->stream_index = stream->index;
        // This takes over the packet's data and leaves the packet blank for the next use.
        if (av_interleaved_write_frame(w.container, w.packet) < 0) return Fail(error, "writing a picture failed");
    }
}

// The clip's bytes into out.
bool Encode(MemoryFile& out, const ClipFormat& format, const DrawFrame& draw, const std::vector<int16_t>& sound,
            std::string* error) {
    {
        // Each early return below runs the destructor, which frees whatever has been set up so
        // far.
        Writer w;
        if (avformat_alloc_output_context2(&w.container, nullptr, "avi", nullptr) < 0 || !w.container)
            return Fail(error, "no AVI writer");
        w.container->flags |= AVFMT_FLAG_BITEXACT;

        const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MJPEG);
        if (!codec || !(w.encoder = avcodec_alloc_context3(codec))) return Fail(error, "no MJPEG encoder");
        w.encoder->width = format.width;
        w.encoder->height = format.height;
        // One tick is one picture, so the picture number serves as its timestamp.
        w.encoder->time_base = AVRational{1, format.framesPerSecond};
        w.encoder->framerate = AVRational{format.framesPerSecond, 1};
        w.encoder->pix_fmt = AV_PIX_FMT_YUVJ420P;
        w.encoder->color_range = AVCOL_RANGE_JPEG;
        w.encoder->flags |= AV_CODEC_FLAG_BITEXACT | AV_CODEC_FLAG_QSCALE;
        // With the QSCALE flag the quantiser is fixed, given in lambda units: the scale times
        // FF_QP2LAMBDA.
        w.encoder->global_quality = FF_QP2LAMBDA * format.quality;
        w.encoder->thread_count = 1;
        // The plain integer transform: the same coefficients on every machine.
        w.encoder->dct_algo = FF_DCT_INT;
        // Has to be set before avcodec_open2, which reads the flags.
        if (w.container->oformat->flags & AVFMT_GLOBALHEADER) w.encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if (avcodec_open2(w.encoder, codec, nullptr) < 0) return Fail(error, "the MJPEG encoder refused the format");

        AVStream* video = avformat_new_stream(w.container, nullptr);
        if (!video || avcodec_parameters_from_context(video->codecpar, w.encoder) < 0)
            return Fail(error, "no picture stream");
        video->time_base = w.encoder->time_base;

        AVStream* audio = nullptr;
        // Without samples there is no sound stream, and the null audio pointer turns off the sound
        // part of the loop.
        if (!sound.empty()) {
            audio = avformat_new_stream(w.container, nullptr);
            if (!audio) return Fail(error, "no sound stream");
            AVCodecParameters* p = audio->codecpar;
            // PCM needs no encoder: the parameters are filled in by hand and the loop builds the
            // packets itself. A stereo block is 4 bytes, and at 44100 Hz the rate is 1411200 bits
            // a second.
            p->codec_type = AVMEDIA_TYPE_AUDIO;
            p->codec_id = AV_CODEC_ID_PCM_S16LE;
            p->format = AV_SAMPLE_FMT_S16;
            p->sample_rate = format.sampleRate;
            av_channel_layout_default(&p->ch_layout, format.channels);
            p->bits_per_coded_sample = 16;
            p->block_align = 2 * format.channels;
            p->bit_rate = static_cast<int64_t>(format.sampleRate) * format.channels * 16;
            audio->time_base = AVRational{1, format.sampleRate};
        }

        auto* buffer = static_cast<unsigned char*>(av_malloc(MemoryBufferSize));
        if (!buffer) return Fail(error, "out of memory");
        w.container->pb = avio_alloc_context(buffer, MemoryBufferSize, 1, &out, nullptr, WriteToMemory, SeekInMemory);
        if (!w.container->pb) {
            // Without a context the destructor can't reach the buffer, so it is freed here.
            av_free(buffer);
            return Fail(error, "out of memory");
        }
        if (avformat_write_header(w.container, nullptr) < 0) return Fail(error, "the AVI header could not be written");

        w.picture = av_frame_alloc();
        w.packet = av_packet_alloc();
        if (!w.picture || !w.packet) return Fail(error, "out of memory");
        w.picture->format = w.encoder->pix_fmt;
        w.picture->width = format.width;
        w.picture->height = format.height;
        if (av_frame_get_buffer(w.picture, 0) < 0) return Fail(error, "out of memory");

        std::vector<uint32_t> pixels(static_cast<size_t>(format.width) * format.height);
        for (int n = 0; n < format.frames; ++n) {
            // Each picture starts black, so draw inherits nothing from the one before. It must
            // leave width x height pixels, as ToYuv420 indexes them by the format's size.
            std::fill(pixels.begin(), pixels.end(), 0u);
            draw(n, pixels);
            // The encoder may still hold the last picture's buffer; in that case the frame gets a
            // fresh one.
            if (av_frame_make_writable(w.picture) < 0) return Fail(error, "out of memory");
            ToYuv420(pixels, format.width, format.height, w.picture);
            w.picture->pts = n;
            if (avcodec_send_frame(w.encoder, w.picture) < 0) return Fail(error, "the picture encoder failed");
            if (!Drain(w, video, error)) return false;

            if (audio) {
                // The sound of this picture's time, silence past the end of the samples.
                const int64_t first = static_cast<int64_t>(n) * format.sampleRate / format.framesPerSecond;
                // Both ends are worked out from n, so rounding never adds up and each span starts
                // where the last one ended. 44100 Hz at 24 pictures a second gives spans of 1837
                // and 1838 samples; at 25 each is 1764.
                const int64_t last = static_cast<int64_t>(n + 1) * format.sampleRate / format.framesPerSecond;
                const int64_t count = (last - first) * format.channels;
                if (av_new_packet(w.packet, static_cast<int>(count * 2)) < 0) return Fail(error, "out of memory");
                uint8_t* out = w.packet->data;
                for (int64_t i = 0; i < count; ++i) {
                    const size_t at = static_cast<size_t>(first * format.channels + i);
                    const int16_t s = at < sound.size() ? sound[at] : 0;
                    // Low byte first whatever the machine's byte order, as PCM_S16LE asks.
                    out[2 * i] = static_cast<uint8_t>(s & 0xFF);
                    out[2 * i + 1] = static_cast<uint8_t>(static_cast<uint16_t>(s) >> 8);
                }
                // Counted in samples per channel, the unit of the time base set for the stream.
                w.packet->pts = w.packet->dts = first;
                w.packet->duration = last - first;
                w.packet->stream_index = audio->index;
                if (av_interleaved_write_frame(w.container, w.packet) < 0) return Fail(error, "writing sound failed");
            }
        }
        // A null picture tells the encoder that no more will come, and Drain then collects what it
        // still holds.
        if (avcodec_send_frame(w.encoder, nullptr) < 0 || !Drain(w, video, error)) return false;
        if (av_write_trailer(w.container) < 0) return Fail(error, "the AVI index could not be written");
        // Flushed before the test, so a failure in the last write shows in pb->error as well.
        avio_flush(w.container->pb);
        if (w.container->pb->error < 0) return Fail(error, "the clip could not be kept in memory");
    }
    return true;
}

}  // namespace

bool WriteClip(const std::string& path, const ClipFormat& format, const DrawFrame& draw,
               const std::vector<int16_t>& sound, std::string* error) {
    // Encode divides by framesPerSecond and builds time bases from it and sampleRate, so neither
    // may be zero.
    if (format.width < 2 || format.height < 2 || format.framesPerSecond < 1 || format.frames < 1 ||
        format.sampleRate < 1 || format.channels < 1 || format.channels > 2)
        return Fail(error, "the clip's format is out of range");
    MemoryFile clip;
    if (!Encode(clip, format, draw, sound, error)) return false;
    int code = 0;
    if (platform::WriteFileAtomically(path, clip.bytes.data(), clip.bytes.size(), &code)) return true;
    return Fail(error, "cannot write " + path + ": " + std::strerror(code));
}

}  // namespace movies
