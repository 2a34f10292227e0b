// What the SQL back-end tells the application log and the user when something fails.
//
// A failed statement is logged by what it does and to which table ("INSERT INTO customers"), never with
// its values, and the server's message is logged with the quoted values it repeats masked. The error
// box is a callback that the user interface registers; until then the box's title and text go to the
// application log, so nothing is lost in a program or a test without windows.
#pragma once

#include "core/juxString.h"

#include <functional>

// The statement's kind and the table it works on: "SELECT FROM t", "INSERT INTO t", "UPDATE t",
// "DELETE FROM t", "CREATE TABLE t", "CREATE INDEX ON t", "ALTER TABLE t", "DROP TABLE t",
// "CREATE DATABASE d", "USE d"; for any other statement its first word. String literals are never
// read as words, and nothing after the table name is taken.
juxString DescribeStatement(const juxString& sql);

// The server's message with the text a syntax error repeats after " near '" cut off, and every quoted
// part replaced by '...' unless it follows a word that names an object (column, table, key, database,
// name, index, field, view): "Duplicate entry '...' for key 'PRIMARY'".
juxString MaskServerMessage(const juxString& message);
