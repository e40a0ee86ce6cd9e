// Starting the customer and supplier programs from the list and from the
// entry screen: the clock stops, the screen is saved and the file the
// started program keeps is closed while it runs, then everything comes back.
// A program that is not installed is reported on the bottom row, a file that
// does not open again in message mask 6.
#pragma once

namespace programs::cashbook {

void StartCustomerProgram();  // QDMODKU around a closed QDKU.000
void StartSupplierProgram();  // QDMODLI around a closed QDLI.000

}  // namespace programs::cashbook
