import QtQuick
import Phonics.Theme

// Face 1 names the user, 2 is the guest's, 3 goes with the open user card. Face 2 stays up for a while after
// a sign-in, so it does not say "Guest".
Tile {
    id: button

    width: 160
    height: 44
    radius: 22
    totalFrames: 3
    label: userName.visible ? userName.text : caption.text
    color: currentFrame === 3 ? Theme.chosen : Theme.white

    Label { id: userName; name: "loginusername"; x: 12; width: 136; height: 44; text: caption.text; visible: button.currentFrame === 1 }
    Item {
        visible: !userName.visible

        Picture { x: 22; y: 8; name: "bust-in-silhouette"; size: 26 }
        Caption { id: caption; x: 50; width: 90; height: 44; text: "Account" }
    }
}
