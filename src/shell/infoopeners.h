#pragma once

// The openers of the background-picture, input-method and information windows: shown
// modally without a rights check and without preparation.
void RegisterInfoOpeners();
