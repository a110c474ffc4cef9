#include "context/bankstate.h"

BankState Bank;
