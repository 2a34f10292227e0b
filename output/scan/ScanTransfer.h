// The data of one scanned frame, read from an open device in steps, so that the user interface runs
// between them: each Step reads a few chunks and answers whether the frame goes on, has ended or
// failed. A frame of known length is given its room at once; one of unknown length (a hand scanner)
// grows as it comes. A frame that would pass kMaxBytes fails instead of taking the memory.
#pragma once

#include "platform/scan/ScanDevice.h"

#include <cstdint>
#include <vector>

class ScanTransfer {
  public:
    static constexpr int kChunkBytes = 64 * 1024;
    static constexpr int kChunksPerStep = 16;
    static constexpr uint64_t kMaxBytes = 512ull * 1024 * 1024;

    enum class State { Reading, Ended, Cancelled, Failed };

    // The device (not owned) must have started the scan whose parameters these are, and outlive the
    // transfer.
    ScanTransfer(platform::ScanDevice& device, const platform::ScanParameters& parameters);

    State Step();
    State GetState() const { return m_state; }
    const std::vector<uint8_t>& GetData() const { return m_data; }
    const platform::ScanParameters& GetParameters() const { return m_parameters; }

  private:
    platform::ScanDevice& m_device;
    platform::ScanParameters m_parameters;
    std::vector<uint8_t> m_chunk;
    std::vector<uint8_t> m_data;
    State m_state = State::Reading;
};
