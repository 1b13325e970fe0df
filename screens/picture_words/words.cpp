#include "screens/picture_words/form6.h"

// In the order of the pictures, Image1 to Image20: word, letter boxes, picture, word button, and
// whether clicking the picture empties the result box too. A click on a picture runs pictureClick
// with its row, a click on its word button wordButtonClick.
const std::array<Form6::PictureWord, 20> Form6::pictureWords{{
    {"كلب", 3, &Form6::Image1, &Form6::Command2},          // dog
    {"فراشة", 5, &Form6::Image2, &Form6::Command5},        // butterfly
    {"نحلة", 4, &Form6::Image3, &Form6::Command8},         // bee
    {"عصفور", 5, &Form6::Image4, &Form6::Command11, true}, // sparrow
    {"بقرة", 4, &Form6::Image5, &Form6::Command3},         // cow
    {"ضفدع", 4, &Form6::Image6, &Form6::Command6},         // frog
    {"سمكة", 4, &Form6::Image7, &Form6::Command9},         // fish
    {"قطة", 3, &Form6::Image8, &Form6::Command12},         // cat
    {"دب", 2, &Form6::Image9, &Form6::Command4},           // bear
    {"نملة", 4, &Form6::Image10, &Form6::Command7},        // ant
    {"اسد", 3, &Form6::Image11, &Form6::Command10, true},  // lion
    {"ارنب", 4, &Form6::Image12, &Form6::Command13},       // rabbit
    {"عنب", 3, &Form6::Image13, &Form6::Command14},        // grapes
    {"موز", 3, &Form6::Image14, &Form6::Command15},        // bananas
    {"فراولة", 6, &Form6::Image15, &Form6::Command16},     // strawberry
    {"لـيمون", 5, &Form6::Image16, &Form6::Command17},     // lemon
    {"جزر", 3, &Form6::Image17, &Form6::Command20},        // carrots
    {"بطـيخ", 4, &Form6::Image18, &Form6::Command19},      // watermelon
    {"تفاحة", 5, &Form6::Image19, &Form6::Command18},      // apple
    {"برتقال", 6, &Form6::Image20, &Form6::Command22},     // oranges
}};
