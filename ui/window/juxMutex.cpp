// The handle holder: closing and moving its one descriptor.
#include "ui/window/juxMutex.h"

#include <unistd.h>

// Owns at most one descriptor, -1 meaning none; closing or moving it away resets the field, so it
// is not closed twice.
juxMutex::~juxMutex() {
    Close();
}

juxMutex::juxMutex(juxMutex&& other) noexcept : m_descriptor(other.m_descriptor) {
    other.m_descriptor = -1;
}

juxMutex& juxMutex::operator=(juxMutex&& other) noexcept {
    // Without this test, moving a holder onto itself would close its descriptor.
    if (this != &other) {
        Close();
        m_descriptor = other.m_descriptor;
        other.m_descriptor = -1;
    }
    return *this;
}

void juxMutex::Close() {
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
        m_descriptor = -1;
    }
}
