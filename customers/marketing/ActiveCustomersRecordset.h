// The recordset of the marketing screens: every customers row whose isActive is not "N", in the
// database's order, on the application's database. It is held from Open until Close or destruction.
#pragma once

#include <cstdint>

class ActiveCustomersRecordset {
  public:
    ActiveCustomersRecordset() = default;
    ActiveCustomersRecordset(const ActiveCustomersRecordset&) = delete;
    ActiveCustomersRecordset& operator=(const ActiveCustomersRecordset&) = delete;
    ~ActiveCustomersRecordset();

    // Closes a recordset still held, then makes and opens a new one; false, holding nothing, when the
    // application has no database or the table does not open.
    bool Open();
    void Close();
    bool IsOpen() const { return m_open; }
    // The database interface's id; meaningful only while open.
    uint32_t GetId() const { return m_id; }

  private:
    uint32_t m_id = 0;
    bool m_open = false;
};
