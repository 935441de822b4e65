// Minimal JSON writer for the probe's output: one document per command,
// written to stdout and flushed, so the Python harness can parse line by line.
#pragma once

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace probe {

std::string to_utf8(const std::wstring& w);
// Bytes of the text in the ANSI code page (GBK under zh_CN), as lowercase hex.
std::string ansi_hex(const std::wstring& w);

class Json {
public:
    Json& begin_object() { comma(); out_ += '{'; first_.push_back(true); return *this; }
    Json& end_object() { out_ += '}'; first_.pop_back(); return *this; }
    Json& begin_array() { comma(); out_ += '['; first_.push_back(true); return *this; }
    Json& end_array() { out_ += ']'; first_.pop_back(); return *this; }

    // Name of the next member of the current object.
    Json& key(const char* k) { comma(); quoted(k); out_ += ':'; pending_value_ = true; return *this; }

    Json& value(const std::string& s) { comma(); quoted(s); return *this; }
    Json& value(const char* s) { return value(std::string(s)); }
    Json& value(const std::wstring& w) { return value(to_utf8(w)); }
    Json& value(bool b) { comma(); out_ += b ? "true" : "false"; return *this; }
    Json& value(std::int64_t n) { comma(); out_ += std::to_string(n); return *this; }
    Json& value(std::uint64_t n) { comma(); out_ += std::to_string(n); return *this; }
    Json& value(int n) { return value(static_cast<std::int64_t>(n)); }
    Json& value(long n) { return value(static_cast<std::int64_t>(n)); }
    Json& value(unsigned n) { return value(static_cast<std::uint64_t>(n)); }
    Json& value(unsigned long n) { return value(static_cast<std::uint64_t>(n)); }
    Json& null() { comma(); out_ += "null"; return *this; }

    template <class T>
    Json& field(const char* k, const T& v) { key(k); return value(v); }

    // Prints the finished document as one line and flushes it at once,
    // because the harness reads `launch` output while the probe still runs.
    void emit() {
        out_ += '\n';
        std::fwrite(out_.data(), 1, out_.size(), stdout);
        std::fflush(stdout);
        out_.clear();
        first_.clear();
    }

private:
    void comma() {
        if (pending_value_) { pending_value_ = false; return; }
        if (!first_.empty()) {
            if (!first_.back()) out_ += ',';
            first_.back() = false;
        }
    }
    void quoted(const std::string& s);

    std::string out_;
    std::vector<bool> first_;
    bool pending_value_ = false;
};

}  // namespace probe
