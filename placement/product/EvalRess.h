// How well a course of a given duration fits a resource at a given place on a given week:
// whether it fills a hole between two of the resource's courses, how large a hole it
// leaves, and how it cuts the resource's free runs of the day. The table keeps, per place
// of the week, which weeks have a course of the resource before or after it on its day,
// the gap to that course, and the free slots before and after it in its free run. Cells
// are wide enough for any day of the grid (up to 288 places), so long days score as short
// ones do.
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <vector>

#include "core/base/Objet.h"
#include "core/base/vocabulary/Cours.h"
#include "model/domains/Domaine.h"
#include "model/domains/Vocabulaire.h"

namespace qv {

class TParametresTemps;
class TParametresDemiPension;

// The shape of a resource's week for TEvalRess.
struct TypeSemaineEvalRess {
  int32_t PlacesParJour = 0;
  int32_t NombrePlaces = 0;  // of the week: places per day times working days
  int32_t DebutPause = 0;    // first place of the lunch break within a day
  int32_t FinPause = 0;      // first place after it; the break has no length unless it lies after DebutPause

  static TypeSemaineEvalRess DepuisParametres(TParametresTemps& ATemps, TParametresDemiPension& ADemiPension);
};

// One place of the week; subscript w for week w.
struct TypeCaseEvalRess {
  TypeDomaine DomaineAvant;  // weeks with a course at or before this place on its day
  TypeDomaine DomaineApres;  // weeks with a course at or after this place on its day
  uint16_t Ecart[64];        // free slots to the course on the side that has one
  uint16_t LibreAvant[64];   // free slots before this place in its free run
  uint16_t LibreApres[64];   // free slots after this place in its free run
};

class TEvalRess : public TObjet {
  QV_CLASSE(TEvalRess, TObjet)
  static constexpr int32_t KMaxPlacesParJour = 288;
  static constexpr int32_t KMaxBreaks = 6;

  // Raises EArgumentException for a grid that no base holds.
  explicit TEvalRess(const TypeSemaineEvalRess& ASemaine);
  TEvalRess(TParametresTemps& ATemps, TParametresDemiPension& ADemiPension)
      : TEvalRess(TypeSemaineEvalRess::DepuisParametres(ATemps, ADemiPension)) {}

  // A week of free runs between the breaks, nothing occupied.
  void Initialiser(TypeGenreRessource AGenreRessource);
  void AjouterIndisponibilite(int32_t APlaceDebut, int32_t APlaceFin, const TypeDomaine& ADomaineAjout);
  void AjouterCousin(int32_t APlaceDebut, int32_t ADuree, const TypeDomaine& ADomaineAjout);
  // Between −32766 and 32766. Raises EArgumentOutOfRangeException for a course that does
  // not lie in the week, or a week outside 0..63.
  int32_t ValeurDeLaPlace(int32_t APlace, int32_t ASemaine, int32_t ADuree,
                          const TypePonderationsCalculateur& APonderationsCalculateur);

  int32_t Nombre() const { return FNombre; }
  int32_t MaxTrou() const { return FMaxTrou; }
  // The break positions within a day, increasing, ended by 0.
  const std::array<uint32_t, KMaxBreaks>& Breaks() const { return FBreaks; }
  const TypeCaseEvalRess& Case(int32_t APlace) const { return FTable[static_cast<size_t>(APlace)]; }

private:
  void MarquerOccupation(int32_t ADebut, int32_t AFin, const TypeDomaine& ADomaine, bool ACours);

  struct TypeCache {
    bool Valide = false;
    int32_t Place = 0, Duree = 0;
    int32_t Trou = 0, Regroupement = 0, DemiHeure = 0;
    bool Avant = false, Apres = false;
    uint16_t Ecart = 0, LibreAvant = 0, LibreApres = 0, LibreAvantFin = 0, LibreApresFin = 0;
    int32_t Resultat = 0;
  };

  int32_t FNombre = 0;
  int32_t FPlacesParJour = 0;
  int32_t FMaxTrou = 0;
  std::array<uint32_t, KMaxBreaks> FBreaks = {};
  std::vector<TypeCaseEvalRess> FTable;
  TypeGenreRessource FGenreRessource = Professeur;
  TypeCache FCache;
  std::set<int32_t> FPlacesATracer;
  TypeDomaine FSemainesATracer;
};

}  // namespace qv
