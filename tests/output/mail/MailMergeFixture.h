// Helpers of the mail-merge tests: the application database on an SQLite file with a customers table
// (its standard columns hold isActive) of three active customers and an inactive one, the recordset
// the mail-merge screen opens (active customers only, closed at the end), and the columns and sender
// block that screen sets.
#pragma once

#include "db/juxDatabase.h"
#include "output/mail/juxMailMerge.h"
#include "tests/ui/grids/table/TableGridFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct Customer {
    const char16_t* first;
    const char16_t* last;
    const char16_t* street;
    const char16_t* city;
    const char16_t* active;
};

inline const std::vector<Customer> kCustomers = {
    {u"Ann", u"Archer", u"1 Elm Street", u"Springfield", u"Y"},
    {u"Bob", u"Baker", u"2 Oak Street", u"Shelbyville", u"Y"},
    {u"Dora", u"Dunn", u"4 Ash Street", u"Ogdenville", u"N"},
    {u"Cy", u"Carter", u"3 Pine Street", u"Capital City", u"Y"},
};

// The customers that the mail-merge screen's recordset holds, in stored order.
inline std::vector<const Customer*> ActiveCustomers() {
    std::vector<const Customer*> active;
    for (const Customer& customer : kCustomers) {
        if (juxString(customer.active) != juxString(u"N")) {
            active.push_back(&customer);
        }
    }
    return active;
}

class MailMergeDatabase {
  public:
    MailMergeDatabase() {
        EXPECT_TRUE(m_database.IsOpen()) << m_database.LastError();
        m_database.MakeTable(u"customers",
                             {u"customername", u"customerfirstname", u"customerlastname", u"customeraddress",
                              u"customercity", u"customerstate", u"customerzipcode", u"customertelephone",
                              u"customerfax", u"email"});
        std::vector<std::vector<std::pair<juxString, juxString>>> rows;
        for (const Customer& customer : kCustomers) {
            rows.push_back({{u"customername", u"Mx"},
                            {u"customerfirstname", customer.first},
                            {u"customerlastname", customer.last},
                            {u"customeraddress", customer.street},
                            {u"customercity", customer.city},
                            {u"customerstate", u"IL"},
                            {u"customerzipcode", u"62701"},
                            {u"customertelephone", u"555-0101"},
                            {u"customerfax", u"555-0102"},
                            {u"email", juxString(customer.first) + u"@example.com"},
                            {u"isActive", customer.active}});
        }
        m_database.AddRows(u"customers", rows);
    }
    ~MailMergeDatabase() {
        for (uint32_t id : m_recordsets) {
            Get().RecordsetClose(id);
        }
    }
    MailMergeDatabase(const MailMergeDatabase&) = delete;
    MailMergeDatabase& operator=(const MailMergeDatabase&) = delete;

    juxDatabase& Get() { return m_database.Get(); }

    // The active customers, as the mail-merge screen opens them; closed with the fixture.
    uint32_t OpenActiveCustomers() {
        uint32_t id = 0;
        EXPECT_EQ(Get().CreateRecordset(id), 1);
        EXPECT_EQ(Get().RecordsetAddFilterColumn(id, u"isActive", u"<>", u"N", 0, 0, 0), 1);
        EXPECT_EQ(Get().RecordsetOpen(id, u"customers"), 1) << m_database.LastError();
        m_recordsets.push_back(id);
        return id;
    }
    juxString CurrentLastName(uint32_t id) {
        juxString value;
        Get().RecordsetGetFieldValue(id, u"customerlastname", value);
        return value;
    }

  private:
    GridTestDatabase m_database{"SQLITE"};
    std::vector<uint32_t> m_recordsets;
};

// The columns and the sender block the customer mail-merge screen gives.
inline void NameCustomerColumns(juxMailMerge& merge) {
    merge.SetNameColumn(u"customername");
    merge.SetFirstNameColumn(u"customerfirstname");
    merge.SetLastNameColumn(u"customerlastname");
    merge.SetStreetColumn(u"customeraddress");
    merge.SetCityColumn(u"customercity");
    merge.SetStateColumn(u"customerstate");
    merge.SetZipcodeColumn(u"customerzipcode");
    merge.SetTelephoneColumn(u"customertelephone");
    merge.SetFaxColumn(u"customerfax");
    merge.SetEmailColumn(u"email");
}

inline void SetStationSender(juxMailMerge& merge) {
    merge.SetSender(u"Corner Gas", u"Pat Owner", u"9 Main Road", u"Dog River", u"555-0199", u"555-0198",
                    u"office@cornergas.test");
}

// The sender block's texts, as drawn.
inline const std::vector<juxString> kSenderTexts = {u"Corner Gas",
                                                    u"Contact: Pat Owner",
                                                    u"9 Main Road",
                                                    u"Dog River",
                                                    u"Telephone: 555-0199, Fax: 555-0198",
                                                    u"Email: office@cornergas.test"};
