import Kit

Icon { objectName: "flyingGem"; name: "gem"; size: 34 }
