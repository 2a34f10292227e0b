// A holder of one operating-system handle (a file descriptor here), closed when the holder closes or
// dies. The timer manager embeds one; nothing in the toolkit stores a handle in it, so it is normally
// empty. Copying is deleted; moving passes the handle on.
#pragma once

class juxMutex {
  public:
    juxMutex() = default;
    // Takes ownership of the descriptor; a negative one means none.
    explicit juxMutex(int descriptor) : m_descriptor(descriptor < 0 ? -1 : descriptor) {}
    ~juxMutex();
    juxMutex(const juxMutex&) = delete;
    juxMutex& operator=(const juxMutex&) = delete;
    juxMutex(juxMutex&& other) noexcept;
    juxMutex& operator=(juxMutex&& other) noexcept;

    // Closes the handle when there is one and forgets it.
    void Close();
    bool IsOpen() const { return m_descriptor >= 0; }

  private:
    int m_descriptor = -1;
};
