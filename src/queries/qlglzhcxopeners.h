#pragma once

// The main window's opener of the money-flow combined query (Panel56Click).
void RegisterMoneyQueryOpeners();
