# Renders the nations' flags into the atlas UI/NationFlags of the build's content folder.
# A sprite is named after its nation, without blanks.

set(KORVAN_FLAG_SOURCES /usr/share/iso-flags-svg/country-4x3 CACHE PATH "Folder of flags named by ISO 3166 code")
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

function(korvan_add_flags)
  set(atlas ${CMAKE_BINARY_DIR}/content/UI/NationFlags)
  file(CONFIGURE OUTPUT ${atlas}/atlas.json CONTENT "{\"density\": 2}\n")
  foreach(nation IN LISTS ARGN)
    string(REPLACE "=" ";" nation ${nation})
    list(GET nation 0 name)
    list(GET nation 1 code)
    add_custom_command(
      OUTPUT ${atlas}/${name}.png
      COMMAND ${RSVG_CONVERT} --width 160 --height 120 --output ${atlas}/${name}.png ${KORVAN_FLAG_SOURCES}/${code}.svg
      DEPENDS ${KORVAN_FLAG_SOURCES}/${code}.svg
      COMMENT "Rendering the flag of ${name}"
      VERBATIM)
    list(APPEND flags ${atlas}/${name}.png)
  endforeach()
  add_custom_target(korvan_flags ALL DEPENDS ${flags})
endfunction()

korvan_add_flags(
  # Americas
  UnitedStates=us Canada=ca Mexico=mx Cuba=cu Brazil=br Argentina=ar Colombia=co Jamaica=jm PuertoRico=pr Panama=pa
  # Europe
  UnitedKingdom=gb Ireland=ie France=fr Germany=de Italy=it Spain=es Poland=pl Ukraine=ua Sweden=se Russia=ru
  # Asia
  Japan=jp China=cn SouthKorea=kr Philippines=ph Thailand=th India=in Kazakhstan=kz Uzbekistan=uz Indonesia=id Turkey=tr
  # Oceania
  Australia=au NewZealand=nz Fiji=fj Samoa=ws Tonga=to PapuaNewGuinea=pg
  # Africa
  SouthAfrica=za Nigeria=ng Ghana=gh Kenya=ke Egypt=eg Morocco=ma Cameroon=cm Senegal=sn Algeria=dz Uganda=ug)
