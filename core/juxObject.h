// Root of every class-library class: a virtual destructor and the identity test that the library's
// classes share. It holds one word that derived classes may use; nothing here reads it.
#pragma once

#include <cstdint>

class juxObject {
  public:
    juxObject() = default;
    juxObject(const juxObject&) = default;
    juxObject& operator=(const juxObject&) = default;
    virtual ~juxObject() = default;

    // True when other is this very object.
    virtual bool IsSameObject(const juxObject* other) const { return other == this; }

  protected:
    int32_t m_objectWord = 0;
};
