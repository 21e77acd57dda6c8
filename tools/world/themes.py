"""What tells the grounds apart: light, colours, mowing and how close the end stand comes."""

from dataclasses import dataclass

from mesh import Mesh, rgb


@dataclass(frozen=True)
class Theme:
    name: str
    back_wall: float  # The z of the boards behind the goal, which is where the ball's flight rebounds.
    sky: tuple  # From the horizon up.
    cloud: tuple  # Its top and its underside.
    sun: int
    shade: int
    grass: int
    mowing: str
    team: tuple = ()  # The home colours, strongest first.
    wall: int = 0xD8DEE6
    roof: int = 0xF2F5F8
    crowd_light: int = 0xFFFFFF

    def mesh(self):
        return Mesh(rgb(self.sun), rgb(self.shade))


USA = Theme("usa", 78.1, sky=(0xD6F0FF, 0xA5DCFF, 0x55B0F7, 0x2F86E8, 0x1C5FD0), cloud=(0xFFFFFF, 0xCFE6FB),
            sun=0xFFFFFF, shade=0x93A3C4, grass=0x55B23C, mowing="stripes", team=(0x1F4FC4, 0xF4F6FA, 0xE03A3E),
            crowd_light=0xE6ECFA)
BRAZIL = Theme("brazil", 78.1, sky=(0xFFF6C8, 0xC4F5DE, 0x5FDCE0, 0x22B4DC, 0x1287CE), cloud=(0xFFFFF4, 0xCDEFE6),
               sun=0xFFFBE6, shade=0x8FAEB0, grass=0x63B92F, mowing="checks", team=(0xFFD21F, 0x14A04A, 0x1E66D0),
               wall=0xF1E7C8, roof=0xFFF8DC, crowd_light=0xF2F0DC)
SPAIN = Theme("spain", 65.64, sky=(0xFFE08A, 0xFFB65C, 0xF5737A, 0x9A4C9E, 0x3F3585), cloud=(0xD9679A, 0xFFC58A),
              sun=0xFFE6C0, shade=0x9A7498, grass=0x6DB836, mowing="lanes", team=(0xD9232E, 0xFFC21A, 0x8E1630),
              wall=0xF3CF9A, roof=0xD9622F, crowd_light=0xF5D2BC)
ENGLAND = Theme("england", 65.64, sky=(0x4A62A8, 0x33498F, 0x1B2A66, 0x101A48, 0x070C28), cloud=(0x3D5092, 0x22326E),
                sun=0xE8F0FF, shade=0x59639A, grass=0x35A04A, mowing="checks", team=(0xF2F2F2, 0xB01E3C, 0x6FB7EA),
                wall=0xA8513C, roof=0x3B4A66, crowd_light=0xB9C2E4)
TRAINING = Theme("training", 78.1, sky=(0xF2FBEA, 0xC6ECFA, 0x7CC8F7, 0x4AA0EE, 0x2C78DC), cloud=(0xFFFFFF, 0xD8EAF8),
                 sun=0xFFFDF0, shade=0x8FA6B8, grass=0x5DB640, mowing="stripes")
STADIUMS = (USA, BRAZIL, SPAIN, ENGLAND)
