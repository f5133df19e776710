#pragma once
// The seven models; each constructor appends its rows in their fixed order.

#include "game/catalogues/CarData.h"

class Car_1 final : public CarData {
public:
    Car_1();
};
class Car_2 final : public CarData {
public:
    Car_2();
};
class Car_3 final : public CarData {
public:
    Car_3();
};
class Car_4 final : public CarData {
public:
    Car_4();
};
class Car_5 final : public CarData {
public:
    Car_5();
};
class Car_6 final : public CarData {
public:
    Car_6();
};
class Car_7 final : public CarData {
public:
    Car_7();
};
