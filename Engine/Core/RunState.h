#pragma once

#include <cstddef>
#include <memory>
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
    static RunState& Current();
    static RunState* CurrentOrNull();

    // This run's part of type Part, default-made on first use.
    template <class Part>
    Part& part();

private:
    struct Holder {
        virtual ~Holder() = default;
    };
    template <class Part>
    struct HolderOf final : Holder {
        Part part{};
    };

    // Numbers each part type once in the program, from 0.
    static std::size_t NextPartNumber();
    template <class Part>
    static std::size_t PartNumber() {
        static const std::size_t number = NextPartNumber();
        return number;
    }

    std::vector<std::unique_ptr<Holder>> parts_;
    // Part numbers in the order the parts were made, to destroy them in the reverse.
    std::vector<std::size_t> made_;
    RunState* previous_;
};

template <class Part>
Part& RunState::part() {
    const std::size_t number = PartNumber<Part>();
    if (number >= parts_.size()) parts_.resize(number + 1);
    std::unique_ptr<Holder>& holder = parts_[number];
    if (!holder) {
        holder = std::make_unique<HolderOf<Part>>();
        made_.push_back(number);
    }
    return static_cast<HolderOf<Part>&>(*holder).part;
}

}  // namespace zk
