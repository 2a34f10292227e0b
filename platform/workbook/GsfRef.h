// Owns one reference to a GObject-based libgsf object, for the compound file's writer and reader.
#pragma once

// libgsf's headers bring GObject's reference counting.
#include <gsf/gsf-input.h>

namespace platform {

template <typename T> class GsfRef {
  public:
    explicit GsfRef(T* object) : m_object(object) {}
    GsfRef(const GsfRef&) = delete;
    GsfRef& operator=(const GsfRef&) = delete;
    ~GsfRef() {
        if (m_object) {
            g_object_unref(m_object);
        }
    }
    T* Get() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }

  private:
    T* m_object;
};

} // namespace platform
