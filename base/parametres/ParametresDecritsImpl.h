// The generic parameter set's operations, included only by the .cpp of each set, which
// instantiates it explicitly: template class TParametresDecrits<TypeValeursX>;
#pragma once

#include "base/parametres/ParametresDecrits.h"

namespace qv {

template <class TValeurs>
template <class P>
void TParametresDecrits<TValeurs>::AppliquerPropriete(const P& APropriete, const TDictionnaireParametres& AParametres) {
  const std::string LNom(APropriete.Nom);
  std::array<int32_t, P::Rang> LIndices{};
  for (size_t I = 0; I < P::Rang; ++I) LIndices[I] = AParametres.GetInteger("A" + std::string(APropriete.Arguments[I]) + LNom);
  ChangerPropriete(APropriete, P::Valeur::DepuisParametres(AParametres, "A" + LNom), LIndices);
}

namespace parametres_decrits {
// Every element of a property, in storage order (row by row for an array).
template <class F, class C>
void PourChaqueElement(C& AChamp, F&& AFonction) {
  if constexpr (TDimensionsChamp<std::remove_const_t<C>>::Rang == 0) {
    AFonction(AChamp);
  } else {
    for (auto& E : AChamp) PourChaqueElement(E, AFonction);
  }
}
template <class TValeurs, class F>
void PourLesProprietes(const auto& ADescription, TValeurs& AValeurs, bool ALocales, F&& AFonction) {
  std::apply(
      [&](const auto&... P) {
        (
            [&] {
              if ((P.Index == KLocale) != ALocales) return;
              using V = typename std::decay_t<decltype(P)>::Valeur;
              PourChaqueElement(AValeurs.*P.Champ, [&](auto& E) { AFonction.template operator()<V>(E); });
            }(),
            ...);
      },
      ADescription);
}
}  // namespace parametres_decrits

template <class TValeurs>
void TParametresDecrits<TValeurs>::Serialiser(IFormatter& AFormateur) {
  parametres_decrits::PourLesProprietes(KDescription, FValeurs, false,
                                        [&]<class V>(const auto& E) { V::Ecrire(AFormateur, E); });
}

template <class TValeurs>
void TParametresDecrits<TValeurs>::Deserialiser(IFormatter& AFormateur) {
  TValeurs LLues = FValeurs;
  parametres_decrits::PourLesProprietes(KDescription, LLues, false, [&]<class V>(auto& E) { E = V::Lire(AFormateur); });
  FValeurs = std::move(LLues);
}

template <class TValeurs>
void TParametresDecrits<TValeurs>::SerialiserRollback(IFormatter& AFormateur) {
  Serialiser(AFormateur);
  parametres_decrits::PourLesProprietes(KDescription, FValeurs, true,
                                        [&]<class V>(const auto& E) { V::Ecrire(AFormateur, E); });
}

template <class TValeurs>
void TParametresDecrits<TValeurs>::DeserialiserRollback(IFormatter& AFormateur) {
  TValeurs LLues = FValeurs;
  for (bool LLocales : {false, true})
    parametres_decrits::PourLesProprietes(KDescription, LLues, LLocales, [&]<class V>(auto& E) { E = V::Lire(AFormateur); });
  FValeurs = std::move(LLues);
}

template <class TValeurs>
void TParametresDecrits<TValeurs>::AppliquerModification(int32_t AOperation, const TDictionnaireParametres& AParametres) {
  PourChaquePropriete([&](const auto& P) {
    if (P.Index != KLocale && P.Index == AOperation) AppliquerPropriete(P, AParametres);
  });
}

}  // namespace qv
