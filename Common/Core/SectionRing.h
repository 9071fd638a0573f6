#pragma once

#include <array>
#include <cstddef>

// A ring of recorded states (Poincare sections, switch instants): Size entries of Channels single-precision values.
// Index is the entry written last; Top the highest entry filled since the ring was cleared. Advancing past the end
// starts again at 0 and keeps Top at Size - 1.

namespace Core {

template <std::size_t Size, std::size_t Channels = 2>
struct SectionRing {
    std::array<std::array<float, Size>, Channels> Values{};
    int Index = 0;
    int Top = 0;

    static constexpr int Length = static_cast<int>(Size);

    void Clear() {
        for (auto& channel : Values) channel.fill(0.0F);
        Index = 0;
        Top = 0;
    }

    void Advance() {
        ++Index;
        if (Top < Index) Top = Index;
        if (Index == Length) {
            Index = 0;
            Top = Length - 1;
        }
    }

    void Put(std::size_t channel, double value) { Values[channel][static_cast<std::size_t>(Index)] = float(value); }
    float At(std::size_t channel, int index) const { return Values[channel][static_cast<std::size_t>(index)]; }
};

} // namespace Core
