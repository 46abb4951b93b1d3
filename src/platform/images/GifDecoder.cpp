/*
 * Turns the bytes of a GIF or a still picture into full-size RGBA frames, refusing input that
 * passes a PictureLimits bound. For a GIF, giflib pulls its bytes through Read from a Reader while
 * DecodeGif walks the records in file order. A graphics control extension fills a FrameControl,
 * which the next image record uses up as its rows are drawn onto one shared canvas. The canvas is
 * copied out as a frame, then changed as that frame's disposal asks before the next one is drawn.
 * Stills go through DecodeImage and come back as a single frame.
 */
#include "platform/images/GifDecoder.h"

#include <algorithm>
#include <cstring>
#include <string>

#include <gif_lib.h>

#include "platform/render/ImageIO.h"

namespace lf {

namespace {

struct Reader {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

// giflib calls this for its input; UserData is the Reader that was handed to DGifOpen. Near the
// end it copies fewer bytes than wanted, so a file cut short becomes a giflib error and not a read
// past the span. With 10 bytes, at = 8 and wanted = 5, it copies 2 and returns 2.
int Read(GifFileType* gif, GifByteType* out, int wanted) {
    auto* reader = static_cast<Reader*>(gif->UserData);
    const std::size_t left = reader->bytes.size() - reader->at;
    const std::size_t n = std::min(left, static_cast<std::size_t>(std::max(wanted, 0)));
    if (n) std::memcpy(out, reader->bytes.data() + reader->at, n);
    reader->at += n;
    return static_cast<int>(n);
}

struct GifCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};

// Reads the code from the handle, so it must be called while gif is still open. GifErrorString
// gives null for a code it does not know, and the part in brackets is then left out.
Error GifError(GifFileType* gif, const char* what) {
    const char* why = GifErrorString(gif ? gif->Error : 0);
    return Error{std::string("The GIF is broken: ") + what +
                 (why ? std::string(" (") + why + ")" : "")};
}

// The frame-by-frame state a GIF's graphics control blocks set.
struct FrameControl {
    int transparent = NO_TRANSPARENT_COLOR;
    int disposal = DISPOSAL_UNSPECIFIED;
    int delayHundredths = 0;
};

}  // namespace

Result<DecodedPicture> DecodeGif(std::span<const std::uint8_t> bytes, const PictureLimits& limits) {
    if (bytes.empty()) return Error{"The GIF is empty"};
    if (bytes.size() > limits.maxInputBytes)
        return Error{"The GIF is larger than " + std::to_string(limits.maxInputBytes) + " bytes"};
    Reader reader{bytes};
    int openError = 0;
    // DGifOpen reads the header through Read straight away and keeps the pointer to reader. Reader
    // is declared first so that it outlives the handle.
    std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&reader, &Read, &openError));
    if (!gif) {
        const char* why = GifErrorString(openError);
        return Error{std::string("Not a GIF") + (why ? std::string(" (") + why + ")" : "")};
    }
    const int width = gif->SWidth, height = gif->SHeight;
    if (width <= 0 || height <= 0 || width > limits.maxWidth || height > limits.maxHeight)
        return Error{"The GIF's size " + std::to_string(width) + "x" + std::to_string(height) +
                     " is out of range"};
    const std::size_t frameBytes = static_cast<std::size_t>(width) * height * 4;

    DecodedPicture picture;
    std::vector<std::uint8_t> canvas(frameBytes, 0);
    std::vector<GifPixelType> line;
    FrameControl control;
    std::size_t decoded = 0;

    for (;;) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &record) == GIF_ERROR)
            return GifError(gif.get(), "a record cannot be read");
        if (record == TERMINATE_RECORD_TYPE) break;
        if (record == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif.get(), &code, &block) == GIF_ERROR)
                return GifError(gif.get(), "an extension cannot be read");
            // block[0] counts the data bytes that follow it, and a graphics control block has four
            // of them.
            if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4) {
                GraphicsControlBlock gcb;
                if (DGifExtensionToGCB(block[0], block + 1, &gcb) == GIF_OK) {
                    control.transparent = gcb.TransparentColor;
                    control.disposal = gcb.DisposalMode;
                    control.delayHundredths = gcb.DelayTime;
                }
            }
            // The remaining sub-blocks have to be read up to the terminator, where block becomes
            // null, or the next record type would be read from the middle of this extension.
            while (block) {
                if (DGifGetExtensionNext(gif.get(), &block) == GIF_ERROR)
                    return GifError(gif.get(), "an extension is cut short");
            }
            continue;
        }
        if (record != IMAGE_DESC_RECORD_TYPE) continue;

        if (DGifGetImageDesc(gif.get()) == GIF_ERROR)
            return GifError(gif.get(), "a frame's description cannot be read");
        if (static_cast<int>(picture.frames.size()) >= limits.maxFrames)
            return Error{"The GIF has more than " + std::to_string(limits.maxFrames) + " frames"};
        // Checked before the frame is drawn or copied. A 1024x1024 frame takes 4 MiB, so the
        // default 64 MiB is used up after 16 frames, long before maxFrames.
        if (decoded + frameBytes > limits.maxDecodedBytes)
            return Error{"The GIF's frames would take more than " +
                         std::to_string(limits.maxDecodedBytes) + " bytes"};
        const GifImageDesc& desc = gif->Image;
        // The row pointers below rely on this check. Comparing Left with width - Width avoids
        // adding two numbers from the file, which could overflow.
        if (desc.Width <= 0 || desc.Height <= 0 || desc.Left < 0 || desc.Top < 0 ||
            desc.Width > width || desc.Height > height || desc.Left > width - desc.Width ||
            desc.Top > height - desc.Height)
            return Error{"The GIF has a frame outside its picture"};
        // A frame's own colour table wins over the one shared by the whole file.
        const ColorMapObject* colours = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
        if (!colours || !colours->Colors || colours->ColorCount <= 0)
            return Error{"The GIF has a frame without colours"};

        line.assign(static_cast<std::size_t>(desc.Width), 0);
        std::vector<std::uint8_t> previous;
        // DISPOSE_PREVIOUS needs the canvas as it was before this frame, so the copy is taken
        // ahead of any drawing.
        if (control.disposal == DISPOSE_PREVIOUS) previous = canvas;

        // Interlaced frames store rows in four passes.
        std::vector<int> rows;
        rows.reserve(static_cast<std::size_t>(desc.Height));
        // Lines arrive in pass order, so rows maps each one to its place. For a height of 10 the
        // order is 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
        if (desc.Interlace) {
            static constexpr int kStart[] = {0, 4, 2, 1}, kStep[] = {8, 8, 4, 2};
            for (int pass = 0; pass < 4; ++pass)
                for (int y = kStart[pass]; y < desc.Height; y += kStep[pass]) rows.push_back(y);
        } else {
            for (int y = 0; y < desc.Height; ++y) rows.push_back(y);
        }
        for (int y : rows) {
            if (DGifGetLine(gif.get(), line.data(), desc.Width) == GIF_ERROR)
                return GifError(gif.get(), "a frame is cut short");
            std::uint8_t* row =
                canvas.data() + (static_cast<std::size_t>(desc.Top + y) * width + desc.Left) * 4;
            for (int x = 0; x < desc.Width; ++x) {
                const int index = line[static_cast<std::size_t>(x)];
                // A skipped pixel keeps what earlier frames left on the canvas.
                // NO_TRANSPARENT_COLOR is negative, so it matches no index; an index beyond the
                // colour table is treated as transparent too.
                if (index == control.transparent || index >= colours->ColorCount) continue;
                const GifColorType& c = colours->Colors[index];
                row[x * 4 + 0] = c.Red;
                row[x * 4 + 1] = c.Green;
                row[x * 4 + 2] = c.Blue;
                row[x * 4 + 3] = 255;
            }
        }

        auto frame = std::make_shared<Image>();
        frame->width = width;
        frame->height = height;
        // This is a copy, because the canvas goes on to be the base of the next frame.
        frame->rgba = canvas;
        picture.frames.push_back(std::move(frame));
        // Browsers show a delay under 2/100 s as 1/10 s; so does this game.
        const int delay = control.delayHundredths < 2 ? 10 : control.delayHundredths;
        // Hundredths become seconds: 5 gives 0.05, while 0 or 1 has become 10 and gives 0.1.
        picture.delays.push_back(static_cast<float>(delay) / 100.0f);
        decoded += frameBytes;

        // The frame is already stored, so disposal affects just what the next one is drawn over.
        // The frame's own rectangle is cleared to transparent, not to the file's background
        // colour.
        if (control.disposal == DISPOSE_BACKGROUND) {
            for (int y = 0; y < desc.Height; ++y)
                std::fill_n(canvas.data() +
                                (static_cast<std::size_t>(desc.Top + y) * width + desc.Left) * 4,
                            static_cast<std::size_t>(desc.Width) * 4, std::uint8_t{0});
        } else if (control.disposal == DISPOSE_PREVIOUS) {
            canvas = std::move(previous);
        }
        // A control block holds for one image. Without the reset, a following frame that has none
        // would inherit this one's transparency, disposal and delay.
        control = FrameControl{};
    }
    if (picture.frames.empty()) return Error{"The GIF has no frame"};
    // Set even for a GIF with a single frame, so use the frame count to tell whether there is
    // anything to step through.
    picture.animated = true;
    return picture;
}

Result<DecodedPicture> DecodeStill(std::span<const std::uint8_t> bytes,
                                   const PictureLimits& limits) {
    if (bytes.size() > limits.maxInputBytes)
        return Error{"The picture is larger than " + std::to_string(limits.maxInputBytes) +
                     " bytes"};
    ImageResult image = DecodeImage(bytes);
    if (!image) return image.error();
    if ((*image)->width > limits.maxWidth || (*image)->height > limits.maxHeight)
        return Error{"The picture's size " + std::to_string((*image)->width) + "x" +
                     std::to_string((*image)->height) + " is out of range"};
    DecodedPicture picture;
    picture.frames.push_back(std::move(*image));
    // The single 0 keeps delays the same length as frames.
    picture.delays.push_back(0);
    return picture;
}

}  // namespace lf
