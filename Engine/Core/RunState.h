#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace zk {

// Everything one run of the game holds between its frames: the clock, the screen's size, the
// pointers and keys of the frame, the listener, the store, the services, the current world,
// and the game's own per-run state. The engine makes one as a run starts and it is gone when
// the run ends, so every run starts from the same defaults whatever the last one left. The
// static calls game code makes (Time, Screen, Input, Prefs, ...) forward to the current run.
//
// Each module keeps its state in a part of its own type, made the first time the run asks for
// it and destroyed with the run, the last made first: the run knows no module. A run made while
// another goes on stands in for it until it ends. Main thread only.
class RunState {
public:
    RunState();
    ~RunState();
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;

    // Throws std::logic_error when no run is going on.
    static RunState& Current() {
        if (!current_) [[unlikely]]
            NoRun();
        return *current_;
    }
    static RunState* CurrentOrNull() { return current_; }

    // This run's part of type Part, default-made on first use. Cheap: the static calls of every
    // frame come here.
    template <class Part>
    Part& part() {
        const std::size_t number = kPartNumber<Part>;
        if (void* made = slots_[number].part) [[likely]]
            return *static_cast<Part*>(made);
        return Make<Part>(number);
    }

    // More part types than the program has; a program with more stops before main.
    static constexpr std::size_t kMaxParts = 64;

private:
    struct Slot {
        void* part = nullptr;
        void (*destroy)(void*) = nullptr;
    };

    [[noreturn]] static void NoRun();
    // Numbers each part type once in the program, from 0, before main runs.
    static std::size_t NextPartNumber();
    template <class Part>
    static inline const std::size_t kPartNumber = NextPartNumber();

    template <class Part>
    [[gnu::noinline, gnu::cold]] Part& Make(std::size_t number) {
        Part* made = new Part{};
        Keep(number, {made, [](void* part) { delete static_cast<Part*>(part); }});
        return *made;
    }
    void Keep(std::size_t number, Slot slot);

    // Process-wide: the run the static calls reach, the one mutable pointer all per-run state
    // hangs from.
    static inline RunState* current_ = nullptr;

    std::array<Slot, kMaxParts> slots_{};
    // Part numbers in the order the parts were made, to destroy them in the reverse.
    std::vector<std::size_t> made_;
    RunState* previous_;
};

}  // namespace zk
