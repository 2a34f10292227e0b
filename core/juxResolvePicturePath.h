// Where a picture named by stored data lies: the name a row holds (a category's or a product's picture
// file name, typed by users or imported from other systems) joined to the images folder. A stored "\" is
// read as "/" (names written on the desktop system), and when the exact file is missing, a file whose
// name differs only in letter case is taken, component by component.
//
// A name is data, not a path to trust: an absolute name or one with a ".." component would let a row
// point the program at any file the user can read, so such a name resolves to nothing and the caller
// draws without a picture. It does not decode or check the file itself.
#pragma once

#include "core/juxString.h"

// The full path of storedName inside imagesFolder (joined by "/"), or empty when the name would leave
// the folder. An empty name gives the folder followed by "/", which no picture loader can read. A path
// whose file is missing in every letter case is still returned as joined.
juxString juxResolvePicturePath(const juxString& imagesFolder, const juxString& storedName);
