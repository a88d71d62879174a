// The eleven groove profiles, each built from its straight runs and arc runs.
// The centres, radii and angles are those that give the stored decimal values
// after rounding; several sit a few thousandths off the round figure on
// purpose (shortening them moves stored points by one unit).
#include "profiles/profiles.h"

#include "profiles/construct.h"

namespace profiles {
namespace {

constexpr Spacing EA = Spacing::EqualAngle;
constexpr Spacing EP = Spacing::EqualParameter;

// Profiles 1 to 3 hold three decimals, the others two.
ProfilePoints three_decimals() { return ProfilePoints{3, {}}; }
ProfilePoints two_decimals() { return ProfilePoints{2, {}}; }

// A narrow slot 5 wide with a round bottom and rounded top edges; its axis
// is X = 27.501.
model::Drawing profile_1() {
    ProfilePoints p = three_decimals();
    add_point(p, 5.001, 45);
    add_arc(p, {{22.501, 42.5}, 2.5, 90, 0, 7, EA});
    add_arc(p, {{27.501, 7.5}, 2.5, 180, 360, 14, EA});
    add_arc(p, {{32.501, 42.5}, 2.5, 180, 90, 7, EA});
    add_point(p, 50.001, 45);
    return profile_table(p);
}

// A round-bottomed cove of three arcs of radius 10.
model::Drawing profile_2() {
    ProfilePoints p = three_decimals();
    add_arc(p, {{5, 14.927}, 10, 90, 0, 7, EA});
    add_arc(p, {{25, 14.927}, 10, 180, 360, 13, EA});
    add_arc(p, {{45, 14.927}, 10, 180, 90, 7, EA});
    return profile_table(p);
}

// A keyhole: leaning neck walls tangent to the top roundings and to a bulb
// of radius 9.
model::Drawing profile_3() {
    ProfilePoints p = three_decimals();
    add_point(p, 25, 45);
    add_arc(p, {{44.8488, 42.5}, 2.5, 90, -13.15, 13, EA});
    add_arc(p, {{50, 14}, 9, 166.852, 373.148, 26, EA});
    add_arc(p, {{55.1512, 42.5}, 2.5, 193.15, 90, 13, EA});
    add_point(p, 75, 45);
    return profile_table(p);
}

// A V groove with a round bottom. Both halves are built from their own runs:
// the right half is not an exact mirror of the left.
model::Drawing profile_4() {
    ProfilePoints p = two_decimals();
    add_arc(p, {{25, 26.2476}, 3.75, 89.994, 27.3594, 13, EA});
    add_arc(p, {{42.4996, 8.747}, 3.75, 207.369, 332.651, 26, EA});
    add_arc(p, {{60, 26.247}, 3.75, 152.647, 89.98, 13, EA});
    return profile_table(p);
}

// A half-round arch of radius 20 on two posts with rounded feet; the half
// circle is two quarter runs, each spaced on its own.
model::Drawing profile_5() {
    ProfilePoints p = two_decimals();
    add_arc(p, {{50, 7.5}, 2.5, -90, 0, 32, EP});
    add_arc(p, {{72.5, 25}, 20, 180, 90, 32, EP});
    add_arc(p, {{72.5, 25}, 20, 90, 0, 32, EP});
    add_arc(p, {{95, 7.5}, 2.5, 180, 270, 32, EP});
    return profile_table(p);
}

// A wide flat arch: posts with rounded feet and shoulders carrying a coarse
// parabola whose top is (75, 45). Built run by run, not mirrored.
model::Drawing profile_6() {
    ProfilePoints p = two_decimals();
    add_arc(p, {{25.0028, 7.4956}, 2.5, -90, 0, 31, EA});
    add_arc(p, {{30.002, 37.4575}, 2.5, 180, 102.62, 32, EP});
    for (int k = 0; k <= 16; ++k) {
        const double u = 1.0 - k / 8.0;
        add_point(p, 29.4565 + 5.6934 * k, 45 - 5.104 * u * u);
    }
    add_arc(p, {{120.003, 37.4575}, 2.5, 77.38, 0, 32, EP});
    add_arc(p, {{125.0028, 7.4956}, 2.5, 180, 270, 31, EA});
    return profile_table(p);
}

// A round bulb of radius 10 under a straight neck 13 wide, joined by
// shoulders of radius 25; mirrored about X = 62.5.
model::Drawing profile_7() {
    ProfilePoints p = two_decimals();
    add_arc(p, {{50, 44}, 6, 90, 0, 12, EA});
    add_arc(p, {{31, 30.2561}, 25, 0, -25.8419, 3, EA});
    add_arc(p, {{62.5, 15}, 10, 154.1581, 385.8419, 33, EA});
    raise_points(p, {24, 26});
    mirror_second_half(p, 62.5, 66);
    return profile_table(p);
}

// A shallow trough: flanks on the inner common tangents of radius-13 arcs;
// mirrored about X = 75.
model::Drawing profile_8() {
    ProfilePoints p = two_decimals();
    add_arc(p, {{50, 37}, 13, 90, 41.5873, 8, EA});
    add_arc(p, {{75, 48}, 13, -138.4127, -41.5873, 16, EA});
    raise_points(p, {11, 12});
    mirror_second_half(p, 75, 35);
    return profile_table(p);
}

// A small U groove of radius-6 arcs, 24.36 wide; mirrored about X = 62.18.
model::Drawing profile_9() {
    ProfilePoints p = two_decimals();
    add_arc(p, {{49.68, 44.01}, 6, 86.942, 7.5184, 13, EA});
    add_arc(p, {{62.18, 41.01}, 6, -172.4816, -7.5184, 27, EA});
    raise_points(p, {15, 18, 19, 22});
    mirror_second_half(p, 62.18, 56);
    return profile_table(p);
}

// The left half of profile 10 up to the crown's top, point 103.
ProfilePoints profile_10_left_half() {
    ProfilePoints p = two_decimals();
    add_arc(p, {{50, 52.5}, 2.5, 270, 360, 16, EA});
    add_arc(p, {{57.505, 70.356}, 5.005, 180, 107.58, 16, EP});
    // The crown points lie on the crown circle but not at equal steps.
    add_point(p, 80.68, 81.86);
    add_arc(p, {{106.5, 83.664}, 3, 98.36, 0, 17, EA});
    add_arc(p, {{112.5, 59.502}, 3, 180, 360, 32, EA});
    add_arc(p, {{118.5, 85.19}, 3, 180, 96.14, 14, EA});
    add_point(p, 135.3, 89.56);
    add_point(p, 152.5, 90.02);
    return p;
}

// A crowned ridge on two side walls, cut by two narrow grooves; mirrored
// about X = 152.5.
model::Drawing profile_10() {
    ProfilePoints p = profile_10_left_half();
    mirror_second_half(p, 152.5, 205);
    return profile_table(p);
}

// Profile 10's ridge and grooves from the side-wall fillet on, moved by
// (+5, -36.6), between two deep end grooves; mirrored about X = 157.5.
model::Drawing profile_11() {
    constexpr int firstSharedPoint = 18;  // profile 10's left side-wall fillet
    ProfilePoints p = two_decimals();
    add_arc(p, {{50, 47.5}, 2.5, 90, 0, 16, EA});
    add_arc(p, {{55, 15.9}, 2.5, 180, 360, 32, EA});
    const ProfilePoints ridge = profile_10_left_half();
    for (std::size_t i = firstSharedPoint - 1; i < ridge.points.size(); ++i)
        add_point(p, ridge.points[i].x + 5, ridge.points[i].y - 36.6);
    mirror_second_half(p, 157.5, 271);
    return profile_table(p);
}

}  // namespace

model::Drawing make_stroke_profile(int number) {
    switch (number) {
        case 1: return profile_1();
        case 2: return profile_2();
        case 3: return profile_3();
        case 4: return profile_4();
        case 5: return profile_5();
        case 6: return profile_6();
        case 7: return profile_7();
        case 8: return profile_8();
        case 9: return profile_9();
        case 10: return profile_10();
        case 11: return profile_11();
        default: return {};
    }
}

void build_stroke_profiles() {
    for (int k = 0; k < strokeProfileCount; ++k) *strokeProfiles[k] = make_stroke_profile(k + 1);
}

}  // namespace profiles
