import QtQuick
import Phonics.Browse
import Phonics.Platform
import Phonics.Theme

// What lies beneath the three type tabs: the book and the syllabus, and the tray that an open tab fills.
SyllabusScreenBase {
    SideColumn {}
    Picture { name: "owl"; x: 146; y: 316; size: 200 }

    Card {
        x: 392; y: 18; width: 616; height: 498

        Rectangle {
            x: 16; y: 256; width: 584; height: 226; radius: 20
            color: Theme.white

            Picture { name: "backhand-index-pointing-left"; x: 84; y: 65; size: 96; rotation: 35 }
            Caption { x: 200; width: 320; height: 226; size: 32; text: "Pick one to begin!"; color: Theme.quietInk }
        }
    }
    Bitmap { name: "bookPicture"; x: 432; y: 36; width: 284; height: 220 }
    Glyph { kind: "right"; x: 738; y: 128; size: 36; color: Theme.outline }
    Bitmap { name: "syllabusPicture"; x: 796; y: 60; width: 172; height: 172 }
}
