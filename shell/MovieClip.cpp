/*
 * Turns a movie clip held in memory into timed 32-bit pictures and one WAV sound, with the FFmpeg
 * libraries loaded at run time. Opening does most of the work: the container is read to its end,
 * the sound is decoded at once into a WAV image, and the picture packets are queued. From then on
 * one decoded picture is kept ahead, so its time can be asked before it is drawn; taking it
 * decodes the next. All of a clip's data sits in its State, which comes to the clip only after
 * every opening step has succeeded. The table of library functions is shared by the clips and must
 * be loaded before a State exists, because even its destructor calls through it.
 */
#include "shell/MovieClip.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <limits>
#include <string>

#include "platform/posix/System.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
#include <libavutil/channel_layout.h>
#include <libavutil/samplefmt.h>
#include <libswscale/swscale.h>
}

namespace {

// The decoders bring over a hundred libraries of their own, which cost a start without the movies
// a good part of its time: they are loaded when the first clip opens.
#define VD_MOVIE_DECODER_FUNCTIONS(F) \
    F(util, av_frame_alloc) \
    F(util, av_frame_free) \
    F(util, av_frame_unref) \
    F(util, av_free) \
    F(util, av_freep) \
    F(util, av_get_packed_sample_fmt) \
    F(util, av_log_set_level) \
    F(util, av_malloc) \
    F(util, av_rescale) \
    F(util, av_rescale_q) \
    F(util, av_sample_fmt_is_planar) \
    F(util, av_strdup) \
    F(codec, av_packet_alloc) \
    F(codec, av_packet_clone) \
    F(codec, av_packet_free) \
    F(codec, av_packet_unref) \
    F(codec, avcodec_alloc_context3) \
    F(codec, avcodec_find_decoder) \
    F(codec, avcodec_free_context) \
    F(codec, avcodec_open2) \
    F(codec, avcodec_parameters_to_context) \
    F(codec, avcodec_receive_frame) \
    F(codec, avcodec_send_packet) \
    F(format, av_find_best_stream) \
    F(format, av_read_frame) \
    F(format, avformat_alloc_context) \
    F(format, avformat_close_input) \
    F(format, avformat_find_stream_info) \
    F(format, avformat_open_input) \
    F(format, avio_alloc_context) \
    F(format, avio_context_free) \
    F(swscale, sws_freeContext) \
    F(swscale, sws_getCachedContext) \
    F(swscale, sws_getCoefficients) \
    F(swscale, sws_scale) \
    F(swscale, sws_setColorspaceDetails)

// One pointer per listed function, named like the function itself, so a call reads as
// Decoders.av_malloc(...). The list macro is expanded twice, for the members and for the lookup,
// so a function added there gets both.
struct MovieDecoders {
// decltype takes only the type from the FFmpeg header; the function's address is not used, so the
// program needs no link to the library.
#define VD_MOVIE_DECODER_MEMBER(library, name) decltype(&::name) name = nullptr;
    VD_MOVIE_DECODER_FUNCTIONS(VD_MOVIE_DECODER_MEMBER)
#undef VD_MOVIE_DECODER_MEMBER
    bool tried = false;
    bool loaded = false;

    // Loads the libraries the first time; false (told once on the error stream) when one of them
    // or one of its functions is missing.
    bool Load() {
        // A failed load is remembered too: later clips are refused at once, without a second
        // search or message.
        if (tried) return loaded;
        tried = true;
        std::string error;
        // The major version comes from the headers compiled against. It has to match, because the
        // code below reads fields of the libraries' structs directly.
        void* util = platform::LoadSharedLibrary("libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR), error);
        void* codec =
            util ? platform::LoadSharedLibrary("libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR), error) : nullptr;
        void* format =
            codec ? platform::LoadSharedLibrary("libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR), error)
                  : nullptr;
        void* swscale =
            format ? platform::LoadSharedLibrary("libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR), error)
                   : nullptr;
        // Each library is tried only when the one before it loaded, so a null here stands for a
        // failure of any of the four, with its reason in error.
        if (!swscale) {
            std::fprintf(stderr, "vardane3: the movies cannot play: %s\n", error.c_str());
            return false;
        }
        // The lookup goes on after a missing function, so each missing name is printed, but one is
        // enough to refuse the movies.
        bool whole = true;
// The library argument is a word such as codec, which here names the local handle of the same
// name.
#define VD_MOVIE_DECODER_FIND(library, name)                                                 \
    name = reinterpret_cast<decltype(&::name)>(platform::SharedLibraryFunction(library, #name)); \
    if (!name) {                                                                             \
        std::fprintf(stderr, "vardane3: the movies cannot play: no %s\n", #name);              \
        whole = false;                                                                       \
    }
        VD_MOVIE_DECODER_FUNCTIONS(VD_MOVIE_DECODER_FIND)
#undef VD_MOVIE_DECODER_FIND
        loaded = whole;
        return loaded;
    }
};
MovieDecoders Decoders;

// The containers a clip may come in; everything else is refused before any decoding.
constexpr const char* AllowedContainers = "avi,asf,mov,matroska,ogg";
constexpr int ReadBufferBytes = 32768;
// Length of a picture when the clip states no usable rate: 40 ms, or 25 pictures a second.
constexpr int64_t DefaultFrameMs = 40;
constexpr int64_t LongestPictureGapMs = 5000;

// A read position over bytes it does not own; State keeps the bytes alive. The position stays
// between 0 and size.
struct MemoryReader {
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t position = 0;
};

// FFmpeg's read callback. It hands over what is left when that is less than wanted: at 98304 of
// 100000 bytes, a request for 32768 gets 1696. The end must be reported as AVERROR_EOF, not as a
// count of 0.
int ReadPacket(void* opaque, uint8_t* buffer, int wanted) {
    MemoryReader& r = *static_cast<MemoryReader*>(opaque);
    if (r.position >= r.size) return AVERROR_EOF;
    const size_t n = std::min(static_cast<size_t>(std::max(wanted, 0)), r.size - r.position);
    std::memcpy(buffer, r.data + r.position, n);
    r.position += n;
    return static_cast<int>(n);
}

// FFmpeg's seek callback: returns the new position, or -1 with the position unchanged.
int64_t SeekTo(void* opaque, int64_t offset, int whence) {
    MemoryReader& r = *static_cast<MemoryReader*>(opaque);
    // This request asks for the total size and must not move the position.
    if (whence & AVSEEK_SIZE) return static_cast<int64_t>(r.size);
    int64_t base = 0;
    switch (whence & ~AVSEEK_FORCE) {
        case SEEK_SET: base = 0; break;
        case SEEK_CUR: base = static_cast<int64_t>(r.position); break;
        case SEEK_END: base = static_cast<int64_t>(r.size); break;
        default: return -1;
    }
    // Tested before adding, since signed overflow is undefined. A negative offset cannot overflow
    // here because base is never negative.
    if (offset > std::numeric_limits<int64_t>::max() - base) return -1;
    const int64_t target = base + offset;
    // A target equal to the size is allowed; the next read then reports the end.
    if (target < 0 || target > static_cast<int64_t>(r.size)) return -1;
    r.position = static_cast<size_t>(target);
    return target;
}

// Appends the low bytes first, whatever the machine's byte order: 44100 (0xAC44) in 2 bytes gives
// 44 AC.
void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// One sample of a decoded frame as 16-bit.
int16_t SampleAt(const AVFrame* f, int channel, int index, int channels) {
    const AVSampleFormat format = static_cast<AVSampleFormat>(f->format);
    // Planar formats keep each channel in a plane of its own; packed ones interleave all channels
    // in plane 0. In packed 6-channel sound, sample 10 of channel 1 is at 10 * 6 + 1 = 61, so
    // channels must be the frame's own count, not the number kept.
    const bool planar = Decoders.av_sample_fmt_is_planar(format) != 0;
    const int plane = planar ? channel : 0;
    const int at = planar ? index : index * channels + channel;
    // extended_data reaches every plane, also when planar sound has more channels than the data
    // array has entries.
    const uint8_t* p = f->extended_data[plane];
    switch (Decoders.av_get_packed_sample_fmt(format)) {
        // Unsigned 8-bit sound rests at 128: 128 becomes 0, 0 becomes -32768 and 255 becomes
        // 32512.
        case AV_SAMPLE_FMT_U8: return static_cast<int16_t>((static_cast<int>(p[at]) - 128) << 8);
        case AV_SAMPLE_FMT_S16: return reinterpret_cast<const int16_t*>(p)[at];
        case AV_SAMPLE_FMT_S32: return static_cast<int16_t>(reinterpret_cast<const int32_t*>(p)[at] >> 16);
        case AV_SAMPLE_FMT_S64: return static_cast<int16_t>(reinterpret_cast<const int64_t*>(p)[at] >> 48);
        case AV_SAMPLE_FMT_FLT: {
            // v == v is false only for NaN, which becomes silence. The clamp keeps louder values
            // within 16 bits, as converting an out-of-range float is undefined.
            const float v = reinterpret_cast<const float*>(p)[at];
            return static_cast<int16_t>(std::clamp(v == v ? v : 0.0f, -1.0f, 1.0f) * 32767.0f);
        }
        case AV_SAMPLE_FMT_DBL: {
            const double v = reinterpret_cast<const double*>(p)[at];
            return static_cast<int16_t>(std::clamp(v == v ? v : 0.0, -1.0, 1.0) * 32767.0);
        }
        default: return 0;
    }
}

}  // namespace

// Everything an open clip owns. It may be destroyed half built, so each pointer starts null and
// the destructor copes with whichever steps were reached.
struct CMovieClip::State {
    std::vector<uint8_t> bytes;
    MemoryReader reader;
    AVIOContext* io = nullptr;
    AVFormatContext* container = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    int videoStream = -1;
    int audioStream = -1;
    SwsContext* scaler = nullptr;
    // The range the scaler was last set up for; a change calls for new colour settings even when
    // the scaler itself is kept.
    bool scalerFullRange = false;
    // The scaler writes whole blocks of pixels and may run past the end of a row: it writes here,
    // in rows with room to spare, and the rows are copied to the caller's picture.
    std::vector<uint8_t> scaled;
    AVFrame* pending = nullptr;   // the next picture, decoded ahead
    bool havePending = false;
    int64_t pendingMs = 0;
    int64_t lastMs = -1;          // the time of the last picture given out
    int64_t frameMs = DefaultFrameMs;
    // Stamp of the first picture that has one; picture times count from it, so a clip whose stamps
    // start late still begins at 0.
    int64_t firstTimestamp = AV_NOPTS_VALUE;
    int64_t previousMs = -1;      // the time of the picture decoded before pending
    std::deque<AVPacket*> packets;  // the picture stream's packets, read up front with the sound
    // Set once the picture decoder has been told that no more packets come.
    bool flushed = false;
    // The size stated by the stream, and the size of every picture given out, even if a decoded
    // frame differs.
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> wav;
    int soundRate = 0;
    int soundChannels = 0;
    // Interleaved samples gathered during the reading; emptied once the WAV is made.
    std::vector<int16_t> sound;

    ~State() {
        for (AVPacket* p : packets) Decoders.av_packet_free(&p);
        Decoders.av_frame_free(&pending);
        Decoders.sws_freeContext(scaler);
        Decoders.avcodec_free_context(&video);
        Decoders.avcodec_free_context(&audio);
        Decoders.avformat_close_input(&container);
        // With custom input, closing the container leaves the reader to its owner, so it is freed
        // here, after the container that used it. The buffer is taken from io because FFmpeg may
        // have replaced the one first given.
        if (io) {
            Decoders.av_freep(&io->buffer);
            Decoders.avio_context_free(&io);
        }
    }

    // Returns an opened decoder that the caller owns, or nullptr when the codec is unknown or
    // refuses the stream's parameters.
    AVCodecContext* OpenDecoder(int stream) {
        const AVCodecParameters* p = container->streams[stream]->codecpar;
        const AVCodec* codec = Decoders.avcodec_find_decoder(p->codec_id);
        if (!codec) return nullptr;
        AVCodecContext* c = Decoders.avcodec_alloc_context3(codec);
        if (!c) return nullptr;
        c->thread_count = 1;
        if (Decoders.avcodec_parameters_to_context(c, p) < 0 || Decoders.avcodec_open2(c, codec, nullptr) < 0) {
            Decoders.avcodec_free_context(&c);
            return nullptr;
        }
        return c;
    }

    // Appends a decoded frame to the sound. The first usable frame fixes the rate and channel
    // count for the whole clip; of more than two channels, only the first two are kept.
    void TakeSound(const AVFrame* f) {
        const int channels = f->ch_layout.nb_channels;
        if (channels < 1 || f->sample_rate < 1 || f->sample_rate > HighestMovieSoundRate || f->nb_samples < 1) return;
        if (soundRate == 0) {
            soundRate = f->sample_rate;
            soundChannels = std::min(channels, 2);
        }
        // A stream that changes its rate or loses a channel midway is cut there.
        if (f->sample_rate != soundRate || channels < soundChannels) return;
        // Whole samples of every channel while the sound stays within its largest size: sample i
        // is taken while the samples before it leave room for the header's 4 bytes.
        const size_t room = (LargestMovieSoundBytes - 4) / sizeof(int16_t);
        if (sound.size() > room) return;
        // The + 1 is the sample that starts while there is still room: with room for 5 more values
        // in stereo, 5 / 2 + 1 = 3 samples go in, or 6 values. The excess is at most one sample,
        // which the 4 bytes held back above cover.
        const size_t samples = std::min<size_t>(static_cast<size_t>(f->nb_samples),
                                                (room - sound.size()) / static_cast<size_t>(soundChannels) + 1);
        size_t at = sound.size();
        sound.resize(at + samples * static_cast<size_t>(soundChannels));
        for (size_t i = 0; i < samples; ++i)
            for (int c = 0; c < soundChannels; ++c) sound[at++] = SampleAt(f, c, static_cast<int>(i), channels);
    }

    // Feeds one packet and takes every frame it yields, since one packet may give none or several.
    // A null packet drains what the decoder still holds. A refused packet is skipped.
    void DecodeSound(const AVPacket* packet, AVFrame* frame) {
        if (Decoders.avcodec_send_packet(audio, packet) < 0) return;
        while (Decoders.avcodec_receive_frame(audio, frame) >= 0) {
            TakeSound(frame);
            Decoders.av_frame_unref(frame);
        }
    }

    // Reads every packet: the sound is decoded now, the pictures are kept for later.
    bool ReadAll() {
        AVPacket* packet = Decoders.av_packet_alloc();
        AVFrame* frame = Decoders.av_frame_alloc();
        if (!packet || !frame) {
            Decoders.av_packet_free(&packet);
            Decoders.av_frame_free(&frame);
            return false;
        }
        // A read error ends the loop just as the end of the clip does, so a clip cut short keeps
        // what came before.
        while (Decoders.av_read_frame(container, packet) >= 0) {
            if (packet->stream_index == videoStream) {
                // The clone holds its own reference to the data, so the packet can be released
                // below and reused for the next read.
                packets.push_back(Decoders.av_packet_clone(packet));
                if (!packets.back()) packets.pop_back();
            } else if (audio && packet->stream_index == audioStream) {
                DecodeSound(packet, frame);
            }
            Decoders.av_packet_unref(packet);
        }
        // Without this drain, the last samples held in the decoder would be missing.
        if (audio) DecodeSound(nullptr, frame);
        Decoders.av_packet_free(&packet);
        Decoders.av_frame_free(&frame);
        MakeWav();
        return true;
    }

    // Builds the 44-byte header and the 16-bit samples. One second of stereo at 22050 Hz has 88200
    // data bytes, so the RIFF size is 88236, the byte rate 88200 and the sample block 4. A clip
    // without sound leaves wav empty.
    void MakeWav() {
        if (sound.empty()) return;
        const uint32_t dataBytes = static_cast<uint32_t>(sound.size() * sizeof(int16_t));
        wav.reserve(44 + dataBytes);
        wav.insert(wav.end(), {'R', 'I', 'F', 'F'});
        PutLe(wav, 36 + dataBytes, 4);
        wav.insert(wav.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
        PutLe(wav, 16, 4);
        PutLe(wav, 1, 2);  // PCM
        PutLe(wav, static_cast<uint32_t>(soundChannels), 2);
        PutLe(wav, static_cast<uint32_t>(soundRate), 4);
        PutLe(wav, static_cast<uint32_t>(soundRate * soundChannels * 2), 4);
        PutLe(wav, static_cast<uint32_t>(soundChannels * 2), 2);
        PutLe(wav, 16, 2);
        wav.insert(wav.end(), {'d', 'a', 't', 'a'});
        PutLe(wav, dataBytes, 4);
        const size_t start = wav.size();
        wav.resize(start + dataBytes);
        uint8_t* out = wav.data() + start;
        for (size_t i = 0; i < sound.size(); ++i) {
            // Going through the unsigned type keeps the bit pattern: -2 becomes 0xFFFE and is
            // written as FE FF.
            const auto v = static_cast<uint16_t>(sound[i]);
            out[2 * i] = static_cast<uint8_t>(v);
            out[2 * i + 1] = static_cast<uint8_t>(v >> 8);
        }
        sound.clear();
        sound.shrink_to_fit();
    }

    // A picture's time: from its timestamp, else one picture after the one before; never before
    // the one before, nor more than a few seconds after it (a damaged stamp must not stall play).
    int64_t MillisecondsOf(const AVFrame* f) {
        // Depends on the picture before, so it must be called once per picture, in output order.
        // After a picture at 80 ms with a 40 ms frame, the guess is 120 and the result stays
        // within 80 to 5120.
        const int64_t guess = previousMs < 0 ? 0 : previousMs + frameMs;
        int64_t ms = guess;
        const int64_t ts = f->best_effort_timestamp;
        const AVRational base = container->streams[videoStream]->time_base;
        if (ts != AV_NOPTS_VALUE && base.num > 0 && base.den > 0) {
            if (firstTimestamp == AV_NOPTS_VALUE) firstTimestamp = ts;
            // With a time base of 1/90000 and a first stamp of 9000, stamp 12600 is 3600 units
            // later, or 40 ms.
            if (ts >= firstTimestamp) ms = Decoders.av_rescale_q(ts - firstTimestamp, base, AVRational{1, 1000});
        }
        ms = std::clamp(ms, std::max<int64_t>(previousMs, 0), guess + LongestPictureGapMs);
        previousMs = ms;
        return ms;
    }

    // Decodes ahead into pending; false at the end of the pictures.
    bool DecodeAhead() {
        havePending = false;
        for (;;) {
            // The decoder is asked for a picture before it is fed, because one packet may have
            // left several waiting.
            const int r = Decoders.avcodec_receive_frame(video, pending);
            if (r >= 0) {
                // Pictures of an unacceptable size are dropped before they get a time, so they do
                // not move the clock.
                if (pending->width < 1 || pending->height < 1 || pending->width > LargestMovieSide ||
                    pending->height > LargestMovieSide) {
                    Decoders.av_frame_unref(pending);
                    continue;
                }
                pendingMs = MillisecondsOf(pending);
                havePending = true;
                return true;
            }
            if (r == AVERROR_EOF) return false;
            // EAGAIN only means that the decoder needs another packet; any other error ends the
            // pictures here.
            if (r != AVERROR(EAGAIN)) return false;
            if (packets.empty()) {
                if (flushed) return false;
                flushed = true;
                // The null packet makes the decoder release the pictures it holds back for
                // reordering. It is sent once; after that, an empty queue is the end.
                Decoders.avcodec_send_packet(video, nullptr);
                continue;
            }
            AVPacket* p = packets.front();
            packets.pop_front();
            const int sent = Decoders.avcodec_send_packet(video, p);
            Decoders.av_packet_free(&p);
            // A damaged packet is passed over; the next one may decode.
            (void)sent;
        }
    }

    // Converts pending to the clip's size as BGRA. The pitch counts pixels, not bytes, and the
    // caller's buffer needs height rows of it. On failure the caller's pixels stay untouched,
    // because rows are copied only after the scaling succeeded.
    bool Scale(uint32_t* pixels, int32_t pitch) {
        // The scaler wants the full-range formats named as the plain ones with the range apart;
        // named the old way it would make a new scaler for every picture.
        AVPixelFormat format = static_cast<AVPixelFormat>(pending->format);
        bool fullRange = pending->color_range == AVCOL_RANGE_JPEG;
        switch (format) {
            case AV_PIX_FMT_YUVJ420P: format = AV_PIX_FMT_YUV420P; fullRange = true; break;
            case AV_PIX_FMT_YUVJ422P: format = AV_PIX_FMT_YUV422P; fullRange = true; break;
            case AV_PIX_FMT_YUVJ444P: format = AV_PIX_FMT_YUV444P; fullRange = true; break;
            case AV_PIX_FMT_YUVJ440P: format = AV_PIX_FMT_YUV440P; fullRange = true; break;
            case AV_PIX_FMT_YUVJ411P: format = AV_PIX_FMT_YUV411P; fullRange = true; break;
            default: break;
        }
        SwsContext* before = scaler;
        // Returns the same scaler while sizes and format stay the same, and otherwise frees it and
        // makes a new one.
        scaler = Decoders.sws_getCachedContext(scaler, pending->width, pending->height, format, width, height, AV_PIX_FMT_BGRA,
                                      SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler) return false;
        if (scaler != before || fullRange != scalerFullRange) {
            scalerFullRange = fullRange;
            const int* coefficients = Decoders.sws_getCoefficients(SWS_CS_ITU601);
            // The source range follows the picture and the output is always full range. The last
            // three values are neutral brightness, contrast and saturation, where 1 << 16 stands
            // for 1.0.
            Decoders.sws_setColorspaceDetails(scaler, coefficients, fullRange ? 1 : 0, coefficients, 1, 0, 1 << 16, 1 << 16);
        }
        const size_t rowBytes = static_cast<size_t>(width) * 4;
        // Rounds the row up to a multiple of 64 and adds 64 spare bytes: a width of 100 is 400
        // bytes, rounded to 448, with a stride of 512.
        const size_t stride = (rowBytes + 63) / 64 * 64 + 64;
        scaled.resize(stride * static_cast<size_t>(height) + 64);
        uint8_t* planes[4] = {scaled.data(), nullptr, nullptr, nullptr};
        int strides[4] = {static_cast<int>(stride), 0, 0, 0};
        if (Decoders.sws_scale(scaler, pending->data, pending->linesize, 0, pending->height, planes, strides) <= 0) return false;
        for (int32_t y = 0; y < height; ++y)
            std::memcpy(pixels + static_cast<size_t>(y) * static_cast<size_t>(pitch), scaled.data() + stride * y,
                        rowBytes);
        return true;
    }
};

CMovieClip::CMovieClip() = default;
// Defined here, where State is complete, so that s_ can destroy it.
CMovieClip::~CMovieClip() = default;

// Reads the whole file and opens it from memory. The clip open before is closed first, so after a
// failure none is open.
bool CMovieClip::OpenFile(const std::string& path) {
    Close();
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::vector<uint8_t> bytes;
    uint8_t chunk[65536];
    size_t n;
    bool tooLarge = false;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
        // Counted while reading and tested before the chunk is added, so the buffer never grows
        // past the limit.
        if (bytes.size() + n > LargestMovieFileBytes) {
            tooLarge = true;
            break;
        }
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    std::fclose(f);
    if (tooLarge || bytes.empty()) return false;
    return OpenMemory(bytes.data(), bytes.size());
}

// Copies the data, so the caller may release it afterwards. Each early return drops s, whose
// destructor frees what was built so far.
bool CMovieClip::OpenMemory(const uint8_t* data, size_t size) {
    Close();
    // Load comes last, so bad arguments do not bring the libraries in; it must still come before
    // State is made.
    if (!data || size == 0 || size > LargestMovieFileBytes || !Decoders.Load()) return false;
    // A damaged clip is passed over in silence: the decoders' complaints are not the player's.
    Decoders.av_log_set_level(AV_LOG_QUIET);
    auto s = std::make_unique<State>();
    s->bytes.assign(data, data + size);
    // The reader points into bytes, and FFmpeg gets the reader's address below. Both stay valid
    // when s moves to s_, since the State itself does not move; bytes must not be resized after
    // this.
    s->reader = MemoryReader{s->bytes.data(), s->bytes.size(), 0};
    // It must come from FFmpeg's own allocator, because FFmpeg may free or replace it.
    uint8_t* buffer = static_cast<uint8_t*>(Decoders.av_malloc(ReadBufferBytes));
    if (!buffer) return false;
    s->io = Decoders.avio_alloc_context(buffer, ReadBufferBytes, 0, &s->reader, ReadPacket, nullptr, SeekTo);
    if (!s->io) {
        // Until the context exists, nothing else owns the buffer.
        Decoders.av_free(buffer);
        return false;
    }
    s->container = Decoders.avformat_alloc_context();
    if (!s->container) return false;
    s->container->pb = s->io;
    s->container->flags |= AVFMT_FLAG_CUSTOM_IO;
    // A copy from FFmpeg's allocator, because the container frees this string itself.
    s->container->format_whitelist = Decoders.av_strdup(AllowedContainers);
    if (Decoders.avformat_open_input(&s->container, nullptr, nullptr, nullptr) < 0) {
        s->container = nullptr;  // freed by the failed open
        return false;
    }
    if (Decoders.avformat_find_stream_info(s->container, nullptr) < 0) return false;
    s->videoStream = Decoders.av_find_best_stream(s->container, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (s->videoStream < 0) return false;
    const AVStream* stream = s->container->streams[s->videoStream];
    s->width = stream->codecpar->width;
    s->height = stream->codecpar->height;
    if (s->width < 1 || s->height < 1 || s->width > LargestMovieSide || s->height > LargestMovieSide) return false;
    const AVRational rate = stream->avg_frame_rate.num > 0 && stream->avg_frame_rate.den > 0 ? stream->avg_frame_rate
                                                                                              : stream->r_frame_rate;
    // 1000 divided by the rate, rounded: 25 pictures a second give 40 ms, 30000/1001 gives 33. The
    // clamp keeps it from reaching 0, which would let unstamped pictures share one time.
    if (rate.num > 0 && rate.den > 0) s->frameMs = std::clamp<int64_t>(Decoders.av_rescale(1000, rate.den, rate.num), 1, 1000);
    if (!(s->video = s->OpenDecoder(s->videoStream))) return false;
    // Passing the video stream prefers the sound that belongs to the same programme.
    s->audioStream = Decoders.av_find_best_stream(s->container, AVMEDIA_TYPE_AUDIO, -1, s->videoStream, nullptr, 0);
    if (s->audioStream >= 0) s->audio = s->OpenDecoder(s->audioStream);  // no sound decoder: a silent clip
    // Both decoders must be open by now: the sound is decoded during this single pass, and packets
    // of other streams are dropped.
    if (!s->ReadAll()) return false;
    s->pending = Decoders.av_frame_alloc();
    // A clip without one picture that decodes is refused, so an open clip starts with a picture
    // waiting.
    if (!s->pending || !s->DecodeAhead()) return false;
    s_ = std::move(s);
    return true;
}

bool CMovieClip::IsOpen() const { return s_ != nullptr; }

void CMovieClip::Close() { s_.reset(); }

int32_t CMovieClip::Width() const { return s_ ? s_->width : 0; }
int32_t CMovieClip::Height() const { return s_ ? s_->height : 0; }

// The reference belongs to the open clip and ends with Close or the next opening. Without a clip
// it is a shared empty vector; an empty result also means a silent clip.
const std::vector<uint8_t>& CMovieClip::SoundWav() const {
    static const std::vector<uint8_t> none;
    return s_ ? s_->wav : none;
}

// False once the pictures have run out, with milliseconds left as it was.
bool CMovieClip::NextFrameTime(int64_t& milliseconds) const {
    if (!s_ || !s_->havePending) return false;
    milliseconds = s_->pendingMs;
    return true;
}

// Gives out the waiting picture and decodes the next. With null pixels the picture is skipped but
// time still advances, which lets a late player catch up. True means that a picture was taken,
// whether or not it was drawn.
bool CMovieClip::DecodeNextFrame(uint32_t* pixels, int32_t pitch) {
    if (!s_ || !s_->havePending) return false;
    if (pixels) s_->Scale(pixels, pitch);
    s_->lastMs = s_->pendingMs;
    Decoders.av_frame_unref(s_->pending);
    s_->DecodeAhead();
    return true;
}

// One picture length after the latest picture known. It grows during play and is final once the
// last picture is waiting or taken: with pictures at 0, 40 and 80 ms it ends at 120.
int64_t CMovieClip::EndTime() const {
    if (!s_) return 0;
    return std::max(s_->lastMs, s_->havePending ? s_->pendingMs : 0) + s_->frameMs;
}
