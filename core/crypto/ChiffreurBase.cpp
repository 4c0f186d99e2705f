#include "core/crypto/ChiffreurBase.h"

#include "core/crypto/ChiffrementXor16.h"
#include "core/crypto/ParametresCles.h"

namespace qv {

namespace {

constexpr int32_t KTailleMateriel = 16;

[[noreturn]] void LeverChiffreurNonAssigne() { throw Exception("Chiffreur non assigné"); }

TypeOctets MaterielBrouille() {
  TypeOctets LMateriel(KTailleMateriel);
  GenererOctetsAleatoires(LMateriel.data(), KTailleMateriel);
  return ChiffrerOctetsXor16(LMateriel);
}

// AES-128 CBC whose key is the MD5 of the key material and whose vector is the vector.
TRef<IChiffreur> ChiffreurDepuisMateriel(const TypeOctets& ACleBrouillee, const TypeOctets& AVecteurBrouille) {
  const TypeOctets LCle = DechiffrerOctetsXor16(ACleBrouillee);
  const TypeOctets LVecteur = DechiffrerOctetsXor16(AVecteurBrouille);
  TRef<IChiffreur> LChiffreur = TChiffreurAES128::CreateDepuisOctets(LCle, KModeCBC);
  LChiffreur->SetIV(LVecteur);
  return LChiffreur;
}

TRef<IChiffreur> ChiffreurHerite() {
  const TypeParametresCles& LParametres = ParametresCles();
  TRef<IChiffreur> LChiffreur = TChiffreurAES128::CreateDepuisCle(LParametres.CleBaseHeritee, KModeCBC);
  const auto* LVecteur = reinterpret_cast<const uint8_t*>(&LParametres.VecteurBaseHerite);
  LChiffreur->SetIV(TypeOctets(LVecteur, LVecteur + 16));
  return LChiffreur;
}

}  // namespace

TypeInfosChiffrementBase TypeInfosChiffrementBase::Create(const TypeOctets& ACleAESChiffreeLue,
                                                          const TypeOctets& AVecteurInitialisationChiffreLu,
                                                          bool ARegenererClesSurEcriture) {
  TypeInfosChiffrementBase LInfos;
  LInfos.FCleAESChiffreeLue = ACleAESChiffreeLue;
  LInfos.FVecteurInitialisationChiffreLu = AVecteurInitialisationChiffreLu;
  if (ARegenererClesSurEcriture) LInfos.GenererNouvellesCles();
  return LInfos;
}

TypeInfosChiffrementBase TypeInfosChiffrementBase::CreateDepuisGuids(bool) {
  TypeInfosChiffrementBase LInfos;
  LInfos.FInstancierChiffreurDepuisGuid = true;
  LInfos.GenererNouvellesCles();
  return LInfos;
}

void TypeInfosChiffrementBase::GenererNouvellesCles() {
  FCleAESChiffreeNouvelle = MaterielBrouille();
  FVecteurInitialisationChiffreNouveau = MaterielBrouille();
}

const TypeOctets& TypeInfosChiffrementBase::GetCleAESChiffreeAEcrire() const {
  return FCleAESChiffreeNouvelle.empty() ? FCleAESChiffreeLue : FCleAESChiffreeNouvelle;
}

const TypeOctets& TypeInfosChiffrementBase::GetVecteurInitialisationChiffreAEcrire() const {
  return FVecteurInitialisationChiffreNouveau.empty() ? FVecteurInitialisationChiffreLu
                                                   : FVecteurInitialisationChiffreNouveau;
}

bool TChiffreurBase::SetInfosChiffrement(const TypeInfosChiffrementBase& AInfos) {
  FInfosChiffrement = AInfos;
  FChiffreurLecture = nullptr;
  FChiffreurEcriture = nullptr;
  FChangementCle = false;
  if (FInfosChiffrement.FInstancierChiffreurDepuisGuid) {
    FChiffreurLecture = ChiffreurHerite();
    FInfosChiffrement.FInstancierChiffreurDepuisGuid = false;
  } else if (!FInfosChiffrement.FCleAESChiffreeLue.empty()) {
    FChiffreurLecture = ChiffreurDepuisMateriel(FInfosChiffrement.FCleAESChiffreeLue,
                                                FInfosChiffrement.FVecteurInitialisationChiffreLu);
  }
  if (!FInfosChiffrement.FCleAESChiffreeNouvelle.empty())
    FChiffreurEcriture = ChiffreurDepuisMateriel(FInfosChiffrement.FCleAESChiffreeNouvelle,
                                                 FInfosChiffrement.FVecteurInitialisationChiffreNouveau);
  else
    FChiffreurEcriture = FChiffreurLecture;
  FChangementCle = !(FChiffreurLecture == FChiffreurEcriture);
  return FChangementCle;
}

TRef<IChiffreur> TChiffreurBase::GetChiffreur(uint8_t AGenre) {
  if (AGenre == KGenreChiffreurLecture) return FChiffreurLecture;
  if (AGenre == KGenreChiffreurEcriture) return FChiffreurEcriture;
  return nullptr;
}

void TChiffreurBase::TerminerChangementCle() {
  FChiffreurLecture = nullptr;
  FChangementCle = false;
}

TypeOctets TChiffreurBase::Dechiffrer(const TypeOctets& AValeur, uint8_t AGenre) {
  if (AGenre == KGenreChiffreurLecture && FChiffreurLecture) return FChiffreurLecture->Dechiffrer(AValeur);
  if (AGenre <= KGenreChiffreurEcriture && FChiffreurEcriture) return FChiffreurEcriture->Dechiffrer(AValeur);
  LeverChiffreurNonAssigne();
}

TypeOctets TChiffreurBase::Chiffrer(const TypeOctets& AValeur) {
  if (!FChiffreurEcriture) LeverChiffreurNonAssigne();
  return FChiffreurEcriture->Chiffrer(AValeur);
}

}  // namespace qv
