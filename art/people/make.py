"""Makes the people around the ring."""
from people import spectators
from people.girl import model as girl


def main():
    spectators.write()
    girl.write()


if __name__ == "__main__":
    main()
