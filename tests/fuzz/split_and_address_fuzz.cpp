// The download button's road on arbitrary edit-box bytes: the split at "aid=",
// the address built from piece 2 and what reaches the two external functions.
#include "app/attachment_downloader.h"
#include "app/external_functions.h"
#include "app/hosts.h"
#include "core/piece_list.h"
#include "fuzz_heap.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kDelimiter = "aid=";

void Check(bool holds) {
    if (!holds) std::abort();
}

std::string DownloadPrefix() { return "http://" + std::string(app::kFileHost) + "/Home/Ajax/download?id="; }

// Pieces joined again with the delimiter give the text back, but for a final
// delimiter, whose empty piece is dropped.
void CheckPieces(std::string_view text, const core::PieceList& pieces) {
    std::string joined;
    for (std::size_t number = 1; number <= pieces.Count(); ++number) {
        if (number > 1) joined += kDelimiter;
        joined += pieces.Piece(number).View();
        Check(pieces.Piece(number).IsMissing() == pieces.Piece(number).View().empty());
    }
    if (joined == text) {
        Check(pieces.Count() == 0 || !pieces.Piece(pieces.Count()).View().empty());
    } else {
        Check(joined + std::string(kDelimiter) == text);
    }
}

// A GUI layer whose edit box holds the fuzz input and whose two external
// functions behave as Windows' do as far as the program can tell.
class FuzzGui final : public gui::GuiLayer {
public:
    explicit FuzzGui(std::string_view content) : content_(content) {}

    void CompleteStartup(std::span<const core::NamedHandler>) override {}
    void RegisterEndRoutine(gui::EndRoutine) override {}
    void OpenStartWindow(std::string_view) override {}
    bool OpenWindow(std::string_view, bool) override { return true; }
    void RunMainLoop() override {}
    core::Text ReadEditContent(std::string_view, std::string_view) override {
        // The GUI layer copies up to the first zero byte.
        return core::Text::Copy(heap, content_.substr(0, content_.find('\0')));
    }
    void ShowMessageBox(const char*, unsigned, const char*) override { ++boxes; }
    std::uintptr_t CallExternal(std::size_t entry, std::span<const std::uintptr_t> args) override {
        if (entry == app::kMultiByteToWideChar) {
            Check(args.size() == 6 && args[0] == 1 && args[1] == 2 && args[3] == static_cast<std::uintptr_t>(-1));
            const char* source = reinterpret_cast<const char*>(args[2]);
            auto* destination = reinterpret_cast<char16_t*>(args[4]);
            const std::size_t room = args[5];
            converted = source;
            const std::size_t needed = converted.size() + 1;
            // As much as fits, and a failure when that is not all of it.
            for (std::size_t i = 0; i < needed && i < room; ++i) destination[i] = static_cast<unsigned char>(source[i]);
            return needed <= room ? needed : 0;
        }
        Check(entry == app::kDoFileDownload && args.size() == 1);
        received = reinterpret_cast<const char16_t*>(args[0]);
        return 0;
    }
    core::Heap& TextHeap() override { return heap; }
    [[noreturn]] void RaiseRuntimeError(int, std::string_view) override { std::abort(); }

    fuzz::CountingHeap heap;
    int boxes = 0;
    std::string converted;
    std::u16string received;

private:
    std::string_view content_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An exact-size copy without a terminator, so a read past the end is caught.
    const auto bytes = std::make_unique<char[]>(size);
    if (size > 0) std::memcpy(bytes.get(), data, size);
    const std::string_view text(bytes.get(), size);

    {
        fuzz::CountingHeap heap;
        core::PieceList pieces = core::PieceList::Split(heap, text, kDelimiter);
        CheckPieces(text, pieces);
        if (pieces.Count() >= 2) {
            const std::string_view number = pieces.Piece(2).View();
            core::Text address = core::Text::Concat(heap, {DownloadPrefix(), number});
            Check(address.Length() == DownloadPrefix().size() + number.size());
            Check(address.View() == DownloadPrefix() + std::string(number));
        }
    }

    FuzzGui gui(text);
    app::AttachmentDownloader(gui).OnDownloadButtonClick();
    Check(gui.heap.Live() == 0);
    const std::string_view content = text.substr(0, text.find('\0'));
    const bool handedOver = !gui.received.empty();
    Check(handedOver != (gui.boxes == 1));
    if (handedOver) {
        core::PieceList pieces = core::PieceList::Split(gui.heap, content, kDelimiter);
        const std::string address = DownloadPrefix() + std::string(pieces.Piece(2).View());
        Check(content.size() >= 49 && address.size() < 1024);
        Check(gui.converted == address);
        Check(gui.received.size() == address.size());
        for (std::size_t i = 0; i < address.size(); ++i)
            Check(gui.received[i] == static_cast<unsigned char>(address[i]));
    }
    return 0;
}
