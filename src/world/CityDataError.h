#pragma once
// A problem in a city data file, its message naming the file and the entry
// ("city.json: districts[2].restaurants[0].food: unknown food 'Sushi'"). Thrown only inside
// the loaders; the load turns it into an error message.
#include <stdexcept>

class CityDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
