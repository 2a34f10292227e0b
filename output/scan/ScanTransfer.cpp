// Reading one frame in steps.
#include "output/scan/ScanTransfer.h"

// Gathers a frame's bytes from the device into one buffer, a limited number of chunks per Step,
// until the device reports an end or the size limit is hit. The reserve only spares regrowing:
// lines and bytesPerLine do not limit what is read.
ScanTransfer::ScanTransfer(platform::ScanDevice& device, const platform::ScanParameters& parameters)
    : m_device(device), m_parameters(parameters), m_chunk(kChunkBytes) {
    if (parameters.lines > 0 && parameters.bytesPerLine > 0) {
        const uint64_t expected =
            static_cast<uint64_t>(parameters.lines) * static_cast<uint64_t>(parameters.bytesPerLine);
        if (expected <= kMaxBytes) {
            m_data.reserve(expected);
        }
    }
}

// A call reads at most 16 chunks of 64 KiB, 1 MiB in all. Once the state has left Reading, it is
// returned without touching the device.
ScanTransfer::State ScanTransfer::Step() {
    for (int chunk = 0; chunk < kChunksPerStep && m_state == State::Reading; ++chunk) {
        int length = 0;
        const platform::ScanRead read = m_device.Read(m_chunk.data(), kChunkBytes, length);
        if (m_data.size() + static_cast<size_t>(length) > kMaxBytes) {
            m_state = State::Failed;
            break;
        }
        // Appended before the result is looked at, so bytes that arrive together with the end of
        // the frame are kept.
        m_data.insert(m_data.end(), m_chunk.begin(), m_chunk.begin() + length);
        switch (read) {
        case platform::ScanRead::Data:
            break;
        case platform::ScanRead::EndOfFrame:
            m_state = State::Ended;
            break;
        case platform::ScanRead::Cancelled:
            m_state = State::Cancelled;
            break;
        case platform::ScanRead::Failed:
            m_state = State::Failed;
            break;
        }
    }
    return m_state;
}
