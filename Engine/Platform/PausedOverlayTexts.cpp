/*
 * Holds one process-wide set of overlay words, built with its defaults on first use and replaced
 * whole by the setter.
 */
#include "Engine/Platform/PausedOverlayTexts.h"

#include <utility>

namespace zk {

namespace {

PausedOverlayTexts& current() {
    static PausedOverlayTexts texts;
    return texts;
}

}  // namespace

const PausedOverlayTexts& PausedOverlayTexts::Current() { return current(); }

void PausedOverlayTexts::SetCurrent(PausedOverlayTexts texts) { current() = std::move(texts); }

}  // namespace zk
