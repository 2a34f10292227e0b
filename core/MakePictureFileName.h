// File names of the pictures in the images folder that are built from what a user typed: "item_" +
// the product's SKU + ".gif", "cat_" + the category's name + ".gif". A SKU or a name may hold any text,
// so the name is made safe here, once, for every writer and reader of such a picture.
#pragma once

#include "core/juxString.h"

// prefix + text + ".gif", with each "/" and "\" and each control character (U+0000 to U+001F, U+007F)
// of text turned into "_". Every other character stays as typed (letter case, dots, letters outside
// ASCII), so an ordinary SKU gives the same name on every workstation.
juxString MakePictureFileName(const juxString& prefix, const juxString& text);

// A name that stays inside the folder it is joined to: not empty, no "/" or "\", not "." or "..".
bool IsPlainFileName(const juxString& name);

// IsPlainFileName, and one log line naming the refused name and the caller when it is not.
bool CheckPictureFileName(const juxString& name, const juxString& caller);
