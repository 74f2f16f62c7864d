import QtQuick
import Phonics.Browse
import Phonics.Theme

ExitButtonBase {
    x: 858
    y: 472

    Tile {
        label: "Exit"
        width: 148; height: 64; radius: 32

        Picture { name: "door"; x: 18; y: 11; size: 42 }
        Caption { x: 60; width: 70; height: 64; size: 22; text: "Exit" }
    }
}
