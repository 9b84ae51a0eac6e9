#pragma once

#include <string>

namespace zk {

// Logs "first frame of "<scene>" presented" once each time a new scene's first frame is shown;
// start-up benchmarks (Bench/startup.sh, Bench/web-bench.py) time the arrival of this line.
class FirstFrameNote {
public:
    void Presented(const std::string& scene);

private:
    std::string shownScene_;
};

}  // namespace zk
