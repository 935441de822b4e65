#pragma once

namespace core {

// Control events are dropped, not queued, while this count is above 0: while a
// window is being opened, and for good once a run-time error or the end of the
// program has begun.
class HoldBack {
public:
    void Hold() { ++count_; }
    void Let() {
        if (count_ > 0) --count_;
    }
    void HoldForGood() {
        ++count_;
        forGood_ = true;
    }
    bool HeldBack() const { return forGood_ || count_ > 0; }
    bool HeldForGood() const { return forGood_; }
    int Count() const { return count_; }

private:
    int count_ = 0;
    bool forGood_ = false;
};

// Holds events for a scope: the opening of a window.
class HoldBackScope {
public:
    explicit HoldBackScope(HoldBack& holdBack) : holdBack_(holdBack) { holdBack_.Hold(); }
    ~HoldBackScope() { holdBack_.Let(); }
    HoldBackScope(const HoldBackScope&) = delete;
    HoldBackScope& operator=(const HoldBackScope&) = delete;

private:
    HoldBack& holdBack_;
};

} // namespace core
