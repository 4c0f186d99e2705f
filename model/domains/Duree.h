// Durations (TypeDuree: days in a double, NaN when undefined), the per-cycle array of
// durations, and the four text forms users read and type them in: hours and minutes
// (1h30), decimal hours (1,50), hours and hundredths, and teaching sequences.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/ObjetInterfacable.h"
#include "core/serialisation/Resultat.h"
#include "model/domains/Domaine.h"

namespace qv {

using TypeDuree = double;
using TypeTableauDurees = std::vector<TypeDuree>;

inline constexpr double KToleranceDuree = 1.1574074074074076e-12;

int64_t DureeEnUnites(TypeDuree ADuree, int64_t AUnitesParJour);
void DureeDepuisUnites(TypeDuree& ADuree, int64_t AUnitesParJour, int64_t ANombre);
inline double DureeFoisUnites(TypeDuree ADuree, int64_t AUnitesParJour) { return ADuree * static_cast<double>(AUnitesParJour); }
inline int64_t DureeEnSemaines(TypeDuree ADuree) { return DureeEnUnites(ADuree, 1) / 7; }
inline float DureeEnSingle(TypeDuree ADuree) { return static_cast<float>(ADuree); }
inline bool DureeEstNegative(TypeDuree ADuree) { return ADuree < -KToleranceDuree; }
inline bool DureeEstPositive(TypeDuree ADuree) { return ADuree > KToleranceDuree; }
bool DureeEstNaN(TypeDuree ADuree);
bool DureeEstInfinie(TypeDuree ADuree);
TypeDuree DureeMinutesVersCentiemes(TypeDuree ADuree);
TypeDuree DureeCentiemesVersMinutes(TypeDuree ADuree);

void ChaineVersHeuresMinutes(std::string_view ATexte, int32_t& AHeures, int32_t& AMinutes);
TypeDuree HeuresMinutesEnDuree(std::string_view ATexte);
std::string HeureEnChaine(int32_t AHeures, int32_t AMinutes, char ARemplissage, bool ABoucler);
inline std::string HeureEnChaine(int32_t AHeures, int32_t AMinutes, bool ABoucler) { return HeureEnChaine(AHeures, AMinutes, '0', ABoucler); }
int64_t NombreDeFoisDuree(TypeDuree A, TypeDuree B, int64_t N);
TypeDuree ProrataDuree(double AFacteur, TypeDuree ADuree, double ADiviseur);
double DivisionSure(double A, double B, double C);
double DivisionSure(double A, double B);
inline double ArrondirDureeNulle(double X, double ATolerance = KToleranceDuree) { return -ATolerance < X && X < ATolerance ? 0 : X; }
bool DureeEstNulle(double X, double ATolerance = KToleranceDuree);
// The text with the separator every three characters from the right of its integer part.
std::string GrouperMilliers(std::string_view ATexte, std::string_view ASeparateur);

struct TypeFixedArrayOfDureeParCycle {
  TypeDuree FValeurs[KDernierCycle] = {};

  // Cycles outside 1..62 read as 0 and are not written.
  TypeDuree ValeurParIndice(int ACycle) const;
  void AffecterValeurParIndice(int ACycle, TypeDuree AValeur);
  void Vider();
  void Remplir(TypeDuree AValeur, const TypeDomaine& ADomaine);
  void Copier(const TypeFixedArrayOfDureeParCycle& ATableau);
  void Ajouter(const TypeFixedArrayOfDureeParCycle& ATableau, const TypeDomaine& ADomaine);
  TypeDuree Cumuler(const TypeDomaine& ADomaine) const;
  TypeDomaine DomaineValeursPositives(const TypeDomaine& ADomaine) const;
  TypeTableauDurees ToTypeTableauDurees() const;
};
static_assert(sizeof(TypeFixedArrayOfDureeParCycle) == 496);

class TCustomFormateurDuree {
public:
  virtual ~TCustomFormateurDuree() = default;
  virtual std::string DureeEnChaine(TypeDuree ADuree) const = 0;
  // Null when the text was read; otherwise the error, and ADuree is NaN.
  virtual TRef<IErreur> TryChaineEnDuree(std::string_view ATexte, TypeDuree& ADuree) const = 0;
};

class TFormateurDureeEnHeuresEtMinutes : public TCustomFormateurDuree {
public:
  TFormateurDureeEnHeuresEtMinutes(std::string AUniteHeures, std::string AUniteMinutes, std::string ASeparateurMilliers);
  std::string DureeEnChaine(TypeDuree ADuree) const override;
  TRef<IErreur> TryChaineEnDuree(std::string_view ATexte, TypeDuree& ADuree) const override;

private:
  std::string FUniteHeures, FUniteMinutes, FSeparateurMilliers;
  std::u32string FMasqueUnites, FMasqueSeparateurMilliers;
};

class TFormateurDureeEnNombreDecimalDHeures : public TCustomFormateurDuree {
public:
  explicit TFormateurDureeEnNombreDecimalDHeures(std::string ASeparateurMilliers);
  std::string DureeEnChaine(TypeDuree ADuree) const override;
  TRef<IErreur> TryChaineEnDuree(std::string_view ATexte, TypeDuree& ADuree) const override;

private:
  std::string FSeparateurMilliers;
};

class TFormateurDureeEnHeuresEtCentiemes : public TFormateurDureeEnNombreDecimalDHeures {
public:
  using TFormateurDureeEnNombreDecimalDHeures::TFormateurDureeEnNombreDecimalDHeures;
  std::string DureeEnChaine(TypeDuree ADuree) const override;
  TRef<IErreur> TryChaineEnDuree(std::string_view ATexte, TypeDuree& ADuree) const override;
};

class TFormateurDureeEnSequences : public TCustomFormateurDuree {
public:
  void SetDureeSequence(uint32_t AMinutes) { FDureeSequence = AMinutes; }
  uint32_t DureeSequence() const { return FDureeSequence; }
  std::string DureeEnChaine(TypeDuree ADuree) const override;
  TRef<IErreur> TryChaineEnDuree(std::string_view ATexte, TypeDuree& ADuree) const override;

private:
  uint32_t FDureeSequence = 0;
};

enum TypeFormatDureeEnChaine : uint8_t { fdcHeuresMinutes, fdcHeuresCentiemes, fdcSequences, fdcPersonnalise };

struct IGestionFormatDuree : IInterface {
  QV_INTERFACE("{8E3A4F2D-7B16-4C59-B0D2-93A1E6F4C807}");
  virtual std::string DureeEnChaine(TypeDuree ADuree) = 0;
  virtual TRef<IErreur> TryChaineEnDuree(std::string_view ATexte, TypeDuree& ADuree) = 0;
  virtual std::string DureeEnTexte(TypeDuree ADuree) = 0;
};

class TImplGestionFormatDuree : public TAvecInterfaces<TObjetInterfacable, IGestionFormatDuree> {
public:
  TImplGestionFormatDuree();
  void Initialiser(TypeFormatDureeEnChaine AFormat, std::string AUniteHeures, std::string AUniteMinutes,
                   std::string ASeparateurMilliers, TypeDuree ADureeSequence);
  std::string DureeEnChaine(TypeDuree ADuree) override { return FFormateur->DureeEnChaine(ADuree); }
  TRef<IErreur> TryChaineEnDuree(std::string_view ATexte, TypeDuree& ADuree) override {
    return FFormateur->TryChaineEnDuree(ATexte, ADuree);
  }
  std::string DureeEnTexte(TypeDuree ADuree) override { return FFormateur->DureeEnChaine(ADuree); }

private:
  std::unique_ptr<TCustomFormateurDuree> FFormateur;
};

}  // namespace qv
